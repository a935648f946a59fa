// Print header and footer codes.
#include "FuzzSupport.h"
#include "grid/PrintHeaderFooter.h"

// Takes the page number, 0 to 255, from the first byte and expands the remaining bytes as text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int page = data[0];
    (void)expandHeaderFooter(fuzz::text(data + 1, size - 1), page);
    return 0;
}

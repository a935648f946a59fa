// The resolution a CUPS queue reports: the starred default of its "Resolution" option in the
// output of `lpoptions -l`.
#include <gtest/gtest.h>

#include "print/engine/PrnResolution.h"

TEST(PrnResolution, TheQueuesDefaultResolutionIsTheStarredOne) {
    const struct {
        const char* output;
        int dpi;
    } cases[] = {
        {"PageSize/Media Size: *Letter A4\nResolution/Output Resolution: 150dpi *300dpi 600dpi 1200dpi\n",
         300},
        {"Resolution/Resolution: *203dpi 300dpi\n", 203},
        {"Resolution/Print Density: 203x203dpi *300x300dpi\n", 300},
        {"Resolution: 150dpi *600x1200dpi\n", 600},
        // another option's starred value, no star, no such option
        {"cupsPrintQuality/Quality: *300dpi\nResolution/Output Resolution: 150dpi 300dpi\n", 0},
        {"MediaType/Media: *Plain\nPageSize/Size: *w144h72\n", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(prnDefaultResolution(QString::fromLatin1(c.output)), c.dpi);
    }
}

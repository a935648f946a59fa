/*
 * Opens a file as an OLE container with libgsf and copies the first of the named streams it finds
 * into a byte array. Each libgsf object sits in a guard that drops its reference, so every early
 * return releases what was opened, the inner objects before the outer.
 */
#include "grid/xlsread/XlsStream.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

namespace xlsstream {

namespace {
// A GObject reference, dropped on leaving.
template <typename T>
struct Ref {
    T* p = nullptr;
    ~Ref() {
        if (p) g_object_unref(p);
    }
};
}  // namespace

std::optional<QByteArray> readStream(const std::string& nativePath, std::initializer_list<const char*> names,
                                     qint64 maxBytes) {
    GError* error = nullptr;
    Ref<GsfInput> file{gsf_input_stdio_new(nativePath.c_str(), &error)};
    // GLib wants a null error pointer at the next call, and clearing sets it back to null.
    if (error) g_clear_error(&error);
    if (!file.p) return std::nullopt;
    Ref<GsfInfile> ole{gsf_infile_msole_new(file.p, &error)};
    if (error) g_clear_error(&error);
    if (!ole.p) return std::nullopt;
    for (const char* name : names) {
        Ref<GsfInput> stream{gsf_infile_child_by_name(ole.p, name)};
        if (!stream.p) continue;
        const gsf_off_t size = gsf_input_size(stream.p);
        // Checked before the allocation; an oversized stream ends the search and later names are
        // not tried.
        if (size < 0 || size > maxBytes) return std::nullopt;
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        // An empty stream skips the read and comes back as an empty array, not as a failure.
        if (size > 0 && !gsf_input_read(stream.p, size_t(size), reinterpret_cast<guint8*>(bytes.data())))
            return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

}  // namespace xlsstream

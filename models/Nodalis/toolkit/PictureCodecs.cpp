/*
 * Lists gdk-pixbuf's writable formats on each call and builds on that list: a file-dialog filter,
 * the format name for a file's extension, and saving. The name codecFor returns is the type save
 * hands to gdk-pixbuf, which encodes a pixbuf copied from the bitmap's surface and streams the
 * bytes into a FileReplacement, committed only after the whole write succeeds.
 */
#include "PictureCodecs.h"

#include "FileReplacement.h"

#include <stdexcept>
#include <vector>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>

namespace nodalis {

namespace {

struct Writer {
    std::string name;
    std::string description;
    std::vector<std::string> extensions;
};

// Only writable formats are kept, each with its name and extensions in the library's order.
std::vector<Writer> writers()
{
    std::vector<Writer> found;
    GSList* formats = gdk_pixbuf_get_formats();
    for (GSList* item = formats; item; item = item->next) {
        auto* format = static_cast<GdkPixbufFormat*>(item->data);
        if (!gdk_pixbuf_format_is_writable(format))
            continue;
        Writer writer;
        gchar* name = gdk_pixbuf_format_get_name(format);
        writer.name = name;
        g_free(name);
        gchar** extensions = gdk_pixbuf_format_get_extensions(format);
        for (gchar** extension = extensions; *extension; ++extension)
            writer.extensions.push_back(*extension);
        g_strfreev(extensions);
        found.push_back(writer);
    }
    g_slist_free(formats);
    return found;
}

// Returns the text after the last dot, lower-cased, or "" when there is no dot or it lies in a
// directory name: "/a.b/c" gives "", "Chart.PNG" gives "png", and "file." gives "", which codecFor
// takes as no writer.
std::string lowerExtension(const std::string& fileName)
{
    const auto slash = fileName.find_last_of('/');
    const auto dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    gchar* lower = g_ascii_strdown(fileName.c_str() + dot + 1, -1);
    std::string extension = lower;
    g_free(lower);
    return extension;
}

}  // namespace

std::string PictureCodecs::filterString()
{
    std::string filter;
    for (const Writer& writer : writers()) {
        std::string patterns;
        for (const std::string& extension : writer.extensions)
            patterns += (patterns.empty() ? "" : ";") + std::string("*.") + extension;
        gchar* upper = g_ascii_strup(writer.name.c_str(), -1);
        // Each writer adds a name-and-patterns pair, with "|" between pairs, the layout SaveDialog
        // splits back: name "png" with extension "png" gives "PNG (*.png)|*.png".
        filter += (filter.empty() ? "" : "|") + std::string(upper) + " (" + patterns + ")|" + patterns;
        g_free(upper);
    }
    return filter;
}

std::string PictureCodecs::codecFor(const std::string& fileName)
{
    const std::string extension = lowerExtension(fileName);
    if (extension.empty())
        return "";
    // The first writer that lists the extension wins, so an extension shared by two formats maps
    // to the earlier one.
    for (const Writer& writer : writers())
        for (const std::string& known : writer.extensions)
            if (known == extension)
                return writer.name;
    return "";
}

// Each writer writes through the callback into the file that replaces the
// old one.
void PictureCodecs::save(const Bitmap& bitmap, const std::string& fileName, const std::string& codec)
{
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_surface(bitmap.surface(), 0, 0, bitmap.width(), bitmap.height());
    if (!pixbuf)
        throw std::runtime_error("the picture cannot be converted");
    FileReplacement file(fileName);
    // This runs inside gdk-pixbuf's C code, so an exception from the write is turned into a GError
    // and FALSE, which stops the save and carries the message out to the throw below.
    auto writeTo = [](const gchar* data, gsize size, GError** error, gpointer target) -> gboolean {
        try {
            static_cast<FileReplacement*>(target)->write(data, size);
            return TRUE;
        } catch (const std::exception& failure) {
            g_set_error_literal(error, G_FILE_ERROR, G_FILE_ERROR_FAILED, failure.what());
            return FALSE;
        }
    };
    GError* error = nullptr;
    const gboolean saved = gdk_pixbuf_save_to_callback(pixbuf, writeTo, &file, codec.c_str(), &error, nullptr);
    g_object_unref(pixbuf);
    if (!saved) {
        const std::string message = error ? error->message : "the picture cannot be written";
        if (error)
            g_error_free(error);
        throw std::runtime_error(message);
    }
    file.commit();
}

}  // namespace nodalis

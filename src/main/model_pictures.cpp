// The pictures of a model's textures and palettes: the plan of each, and
// its two files written under temporary names in a private folder, then renamed.
#include "main/model_pictures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main/output.h"

namespace tessel {

namespace {

constexpr uint32_t TEXTURE_LUT_IA16 = 3;
constexpr uint32_t COLOR_BYTES = 2;

picture_plan fault(picture_fault why) { return {why, TEXTURE_RGBA16, 0, 0}; }

// What the walk knows of a texture: what its loads tell, or for a block
// load, which knows no dimensions, what the tile that draws it tells.
texture_shape shape_of(const model_object &o)
{
    return o.width != 0 ? texture_shape{o.fmt, o.siz, o.width, o.height} : o.drawn;
}

picture_plan plan_palette(const model_object &o)
{
    if (o.size % COLOR_BYTES != 0)
        return fault(PICTURE_ODD_COLORS);
    if (!picture_fits(o.size / COLOR_BYTES, 1))
        return fault(PICTURE_TOO_LARGE);
    texture_format format = o.texture_lut == TEXTURE_LUT_IA16 ? TEXTURE_IA16 : TEXTURE_RGBA16;
    return {PICTURE_OK, format, o.size / COLOR_BYTES, 1};
}

// A texture as whole rows of the width its loads read; when a row is no
// whole count of bytes (4-bit texels, an odd width), exactly the
// dimensions the loads read.
picture_plan plan_texture(const model_file &file, const model_object &o)
{
    texture_format format;
    texture_shape shape = shape_of(o);
    if (shape.width == 0 || shape.height == 0)
        return fault(PICTURE_NO_DIMENSIONS);
    if (!texture_format_of(shape.fmt, shape.siz, &format))
        return fault(PICTURE_NO_FORMAT);
    uint64_t row_bits = uint64_t{shape.width} * texture_texel_bits(format);
    uint64_t height = shape.height;
    if (row_bits % 8 == 0) {
        if (o.size % (row_bits / 8) != 0)
            return fault(PICTURE_PART);
        height = o.size / (row_bits / 8);
    } else if (o.size != texture_byte_size(format, shape.width, shape.height)) {
        return fault(PICTURE_PART);
    } else if (height % 2 != 0 && (object_bytes(file, o)[o.size - 1] & 0x0F) != 0) {
        return fault(PICTURE_LOOSE_BITS);
    }
    if (!picture_fits(shape.width, height))
        return fault(PICTURE_TOO_LARGE);
    return {PICTURE_OK, format, shape.width, static_cast<uint32_t>(height)};
}

} // namespace

picture_plan plan_picture(const model_file &file, const model_object &o)
{
    return o.kind == OBJECT_PALETTE ? plan_palette(o) : plan_texture(file, o);
}

int no_picture_text(const model_object &o, const picture_plan &plan, char *text, size_t size)
{
    const char *head = "// no picture: ";
    texture_shape shape = shape_of(o);
    int n = 0;
    switch (plan.fault) {
    case PICTURE_NO_DIMENSIONS:
        n = std::snprintf(text, size, "%sthe walk does not know its dimensions\n", head);
        break;
    case PICTURE_NO_FORMAT:
        n = std::snprintf(text, size, "%sno picture format holds %s%u texels\n", head,
                          IMAGE_FORMAT_NAMES[shape.fmt & 7], 4u << (shape.siz & 3));
        break;
    case PICTURE_PART:
        n = std::snprintf(text, size, "%sthe loads cover only part of an image of %u x %u\n", head, shape.width,
                          shape.height);
        break;
    case PICTURE_ODD_COLORS:
        n = std::snprintf(text, size, "%s%u bytes are no whole count of colours\n", head, o.size);
        break;
    case PICTURE_TOO_LARGE:
        n = std::snprintf(text, size, "%sa picture is at most %u texels wide and high, and %llu texels in all\n", head,
                          MAX_PICTURE_SIDE, static_cast<unsigned long long>(MAX_PICTURE_PIXELS));
        break;
    case PICTURE_LOOSE_BITS:
        n = std::snprintf(text, size, "%sthe half byte after its last texel is not 0\n", head);
        break;
    case PICTURE_OK:
        break;
    }
    return n < 0 ? 0 : std::min(n, static_cast<int>(size) - 1);
}

namespace {

// A file under its temporary name, and the name it takes.
struct staged_file {
    char *temporary;
    char *path;
};

// The path of one of the object's files: DIR/NAME.FMT.png or .inc.c.
char *file_path(const char *folder, const char *name, texture_format format, const char *suffix)
{
    const char *format_name = texture_format_name(format);
    size_t size = std::strlen(folder) + std::strlen(name) + std::strlen(format_name) + std::strlen(suffix) + 3;
    char *path = static_cast<char *>(std::malloc(size));
    if (path != nullptr)
        std::snprintf(path, size, "%s/%s.%s%s", folder, name, format_name, suffix);
    return path;
}

// The private folder of the temporary files, made beside the first file
// staged (every file goes into one folder): no one but this process can
// put a name into it, so no temporary file can be swapped for a link to
// another file between its naming and its writing. 0, or -1 with errno
// set.
int make_staging(const char *path, picture_files *files)
{
    if (files->staging != nullptr)
        return 0;
    int folder = static_cast<int>(std::strrchr(path, '/') - path);
    size_t size = static_cast<size_t>(folder) + sizeof "/.tessel-XXXXXX";
    char *staging = static_cast<char *>(std::malloc(size));
    if (staging == nullptr) {
        errno = ENOMEM;
        return -1;
    }
    std::snprintf(staging, size, "%.*s/.tessel-XXXXXX", folder, path);
    if (mkdtemp(staging) == nullptr) {
        std::free(staging);
        return -1;
    }
    files->staging = staging;
    return 0;
}

// The temporary name of path in the private folder, added to the list
// with path; null with errno set.
const char *create_temporary(const char *path, picture_files *files)
{
    if (make_staging(path, files) != 0)
        return nullptr;
    const char *base = std::strrchr(path, '/');
    size_t size = std::strlen(files->staging) + std::strlen(base) + 1;
    auto *temporary = static_cast<char *>(std::malloc(size));
    auto *name = static_cast<char *>(std::malloc(std::strlen(path) + 1));
    staged_file staged{temporary, name};
    if (temporary == nullptr || name == nullptr || vector_push_back(&files->staged, 1, &staged) == nullptr) {
        std::free(temporary);
        std::free(name);
        errno = ENOMEM;
        return nullptr;
    }
    std::snprintf(temporary, size, "%s%s", files->staging, base);
    std::strcpy(name, path);
    return temporary;
}

// Whether every character of the name may stand in a file's name: a C
// identifier's letters, digits and underscores, so that no name leads out
// of the folder.
bool plain_name(const char *name)
{
    if (*name == '\0')
        return false;
    for (const char *p = name; *p != '\0'; ++p)
        if (!(*p == '_' || (*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
            return false;
    return true;
}

int report_errno(const char *program, const char *path)
{
    std::fprintf(stderr, "%s: %s: %s\n", program, std::strerror(errno), path);
    return -1;
}

// Whether a folder stands where a file is to go, which no file can then
// take the place of.
bool folder_in_the_way(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// The temporary file of path, or null after the diagnostic.
const char *stage_file(const char *program, const char *path, picture_files *files)
{
    const char *temporary = nullptr;
    if (folder_in_the_way(path))
        errno = EISDIR;
    else
        temporary = create_temporary(path, files);
    if (temporary == nullptr)
        report_errno(program, path);
    return temporary;
}

// The .inc.c file of the bytes.
int write_bytes_file(const char *program, const char *path, const unsigned char *bytes, uint32_t size,
                     picture_files *files)
{
    const char *temporary = stage_file(program, path, files);
    if (temporary == nullptr)
        return -1;
    std::FILE *file = std::fopen(temporary, "wb");
    if (file == nullptr)
        return report_errno(program, path);
    output out;
    if (!output_open(&out, file, 1 << 16, 1 << 15)) {
        std::fclose(file);
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    print_byte_lines(bytes, size, &out);
    int error = output_close(&out);
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        errno = error;
        return report_errno(program, path);
    }
    return 0;
}

// The palette a picture of colour indices shows: the colours of the
// palette object the walk found for it, then as many transparent black
// ones as the indices need beyond them. colors holds 256 entries.
bool picture_palette(const model_file &file, const model_object &o, const picture_plan &plan,
                     unsigned char (&colors)[2 * 256], texture_palette *palette)
{
    const model_object *held = o.palette_colors != 0 ? object_holding(*file.objects, o.palette) : nullptr;
    if (held == nullptr || held->kind != OBJECT_PALETTE)
        return false;
    uint64_t left = (uint64_t{held->address} + held->size - o.palette) / COLOR_BYTES;
    uint32_t known = static_cast<uint32_t>(std::min<uint64_t>(left, o.palette_colors));
    if (known == 0)
        return false;
    const unsigned char *bytes = object_bytes(file, o);
    uint64_t texels = uint64_t{plan.width} * plan.height;
    uint32_t needed = known;
    for (uint64_t i = 0; i < texels; ++i) {
        uint32_t index = plan.format == TEXTURE_CI8 ? bytes[i] : (bytes[i / 2] >> (i % 2 == 0 ? 4 : 0)) & 15;
        needed = std::max(needed, index + 1);
    }
    std::memset(colors, 0, sizeof colors);
    std::memcpy(colors, object_bytes(file, *held) + (o.palette - held->address), COLOR_BYTES * known);
    *palette = {colors, needed, plan_picture(file, *held).format == TEXTURE_IA16};
    return true;
}

// The PNG picture of the object. write_png names the temporary file in
// its messages; the diagnostic names the file's own name.
int write_picture(const char *program, const model_file &file, const model_object &o, const picture_plan &plan,
                  const char *path, picture_files *files)
{
    const char *temporary = stage_file(program, path, files);
    if (temporary == nullptr)
        return -1;
    unsigned char colors[2 * 256];
    texture_palette palette;
    bool with_palette = texture_is_indexed(plan.format) && picture_palette(file, o, plan, colors, &palette);
    texture_error error;
    if (write_png(temporary, plan.format, plan.width, plan.height, object_bytes(file, o),
                  with_palette ? &palette : nullptr, &error) == 0)
        return 0;
    size_t length = std::strlen(temporary);
    const char *why = std::strncmp(error.message, temporary, length) == 0 ? error.message + length : nullptr;
    if (why != nullptr)
        std::fprintf(stderr, "%s: %s%s\n", program, path, why);
    else
        std::fprintf(stderr, "%s: %s\n", program, error.message);
    return -1;
}

int stage_object(const char *program, const model_file &file, const model_object &o, picture_files *files)
{
    picture_plan plan = plan_picture(file, o);
    if (plan.fault != PICTURE_OK)
        return 0;
    const char *name = object_name(*file.objects, o);
    if (!plain_name(name)) {
        std::fprintf(stderr, "%s: %s cannot name a file of --textures\n", program, name);
        return -1;
    }
    char *png = file_path(file.textures, name, plan.format, ".png");
    char *bytes = file_path(file.textures, name, plan.format, ".inc.c");
    int status = -1;
    if (png == nullptr || bytes == nullptr)
        std::fprintf(stderr, "%s: out of memory\n", program);
    else if (write_picture(program, file, o, plan, png, files) == 0)
        status = write_bytes_file(program, bytes, object_bytes(file, o), o.size, files);
    std::free(png);
    std::free(bytes);
    return status;
}

// Makes the folder and the folders it is in where missing, each one made
// added to the list. 0, or -1 after the diagnostic.
int make_folders(const char *program, const char *folder, picture_files *files)
{
    size_t length = std::strlen(folder);
    char *path = static_cast<char *>(std::malloc(length + 1));
    if (path == nullptr) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    std::strcpy(path, folder);
    int status = 0;
    for (size_t end = 1; end <= length && status == 0; ++end) {
        if (end != length && path[end] != '/')
            continue;
        path[end] = '\0';
        struct stat st;
        if (stat(path, &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                errno = ENOTDIR;
                status = report_errno(program, path);
            }
        } else if (mkdir(path, 0777) != 0) {
            status = report_errno(program, path);
        } else {
            char *made = static_cast<char *>(std::malloc(end + 1));
            if (made != nullptr)
                std::strcpy(made, path);
            if (made == nullptr || vector_push_back(&files->folders, 1, &made) == nullptr) {
                std::free(made);
                rmdir(path);
                std::fprintf(stderr, "%s: out of memory\n", program);
                status = -1;
            }
        }
        path[end] = end == length ? '\0' : '/';
    }
    std::free(path);
    return status;
}

staged_file *staged_begin(const picture_files &files) { return reinterpret_cast<staged_file *>(files.staged.begin); }

void free_list(picture_files *files)
{
    for (uint64_t i = 0; i < files->staged.size; ++i) {
        std::free(staged_begin(*files)[i].temporary);
        std::free(staged_begin(*files)[i].path);
    }
    auto *folders = reinterpret_cast<char **>(files->folders.begin);
    for (uint64_t i = 0; i < files->folders.size; ++i)
        std::free(folders[i]);
    vector_free(&files->staged);
    vector_free(&files->folders);
    std::free(files->staging);
    files->staging = nullptr;
}

// Removes the temporary files from the index on, and their folder.
void remove_temporaries(picture_files *files, uint64_t from)
{
    staged_file *staged = staged_begin(*files);
    for (uint64_t i = from; i < files->staged.size; ++i)
        unlink(staged[i].temporary);
    if (files->staging != nullptr)
        rmdir(files->staging);
}

} // namespace

void picture_files_init(picture_files *files)
{
    vector_init(&files->staged, sizeof(staged_file));
    vector_init(&files->folders, sizeof(char *));
    files->staging = nullptr;
}

int stage_pictures(const char *program, const model_file &file, picture_files *files)
{
    int status = make_folders(program, file.textures, files);
    const model_object *objects = objects_begin(*file.objects);
    for (uint64_t i = 0; i < file.objects->objects.size && status == 0; ++i)
        if (objects[i].kind == OBJECT_TEXTURE || objects[i].kind == OBJECT_PALETTE)
            status = stage_object(program, file, objects[i], files);
    if (status != 0)
        discard_pictures(files);
    return status;
}

int commit_pictures(const char *program, picture_files *files)
{
    staged_file *staged = staged_begin(*files);
    for (uint64_t i = 0; i < files->staged.size; ++i) {
        if (std::rename(staged[i].temporary, staged[i].path) != 0) {
            report_errno(program, staged[i].path);
            remove_temporaries(files, i);
            return -1;
        }
    }
    remove_temporaries(files, files->staged.size);
    return 0;
}

void discard_pictures(picture_files *files)
{
    remove_temporaries(files, 0);
    auto *folders = reinterpret_cast<char **>(files->folders.begin);
    for (uint64_t i = files->folders.size; i-- > 0;)
        rmdir(folders[i]);
    free_list(files);
    picture_files_init(files);
}

void picture_files_free(picture_files *files)
{
    free_list(files);
    picture_files_init(files);
}

} // namespace tessel

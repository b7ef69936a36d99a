/*
 * Turns RGB pictures into JPEG files and back through libjpeg, and turns its fatal errors into a
 * false result with a message. WriteJpeg checks the picture, lets Compress fill a growing memory
 * buffer and hands the finished bytes to WriteFileAtomic. ReadJpeg loads the whole file, lets
 * Decompress expand it and moves the picture out only on success. InstallErrorManager must run
 * before either of them, since even creating the libjpeg object can report an error.
 */
#include "platform/Jpeg.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <csetjmp>
#include <jerror.h>
#include <jpeglib.h>

#include <new>

#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"

namespace platform {
namespace {

// libjpeg reports a fatal error through error_exit, which must not return; it
// jumps back to the call that set `jump`. Warnings are kept, not printed.
struct ErrorManager {
    // Must stay the first member: libjpeg holds a pointer to this part only, and the callbacks
    // cast it back to the whole ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    char warning[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    // The setjmp in Compress or Decompress returns a second time, now with 1, and the cleanup
    // branch there runs.
    std::longjmp(manager->jump, 1);
}

void OutputMessage(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    // Only the first text is kept, so ReadJpeg reports the earliest warning.
    if (!manager->warning[0]) (*cinfo->err->format_message)(cinfo, manager->warning);
}

void InstallErrorManager(ErrorManager& manager) {
    // jpeg_std_error fills in the whole callback table, so the two replacements have to come after
    // it.
    jpeg_std_error(&manager.pub);
    manager.pub.error_exit = ErrorExit;
    manager.pub.output_message = OutputMessage;
    manager.message[0] = manager.warning[0] = '\0';
}

// A growing malloc'd buffer as libjpeg's output. (jpeg_mem_dest loses track of
// its buffer when an error interrupts it after a growth.)
struct MemoryDestination {
    jpeg_destination_mgr pub;
    // Not libjpeg's to release: jpeg_destroy_compress leaves it alone, and WriteJpeg frees it
    // after success and error alike.
    unsigned char* buffer;
    std::size_t capacity;
    std::size_t used;
};

MemoryDestination* DestinationOf(j_compress_ptr cinfo) {
    return reinterpret_cast<MemoryDestination*>(cinfo->dest);
}

void Grow(j_compress_ptr cinfo, std::size_t capacity) {
    MemoryDestination* dest = DestinationOf(cinfo);
    auto* grown = static_cast<unsigned char*>(std::realloc(dest->buffer, capacity));
    // A failed realloc leaves the old block in dest->buffer, where WriteJpeg still finds it to
    // free.
    if (!grown) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    // libjpeg asks for room only when the buffer is full, so the old capacity is the filled part.
    // Growing from 65536 to 131072 bytes, writing goes on at offset 65536 with 65536 bytes free.
    std::size_t filled = dest->capacity;
    dest->buffer = grown;
    dest->capacity = capacity;
    dest->pub.next_output_byte = grown + filled;
    dest->pub.free_in_buffer = capacity - filled;
}

void InitDestination(j_compress_ptr cinfo) {
    // A capacity of 0 makes Grow count nothing as filled, so output starts at the first byte.
    DestinationOf(cinfo)->capacity = 0;
    Grow(cinfo, 64 * 1024);
}

boolean EmptyOutputBuffer(j_compress_ptr cinfo) {
    Grow(cinfo, DestinationOf(cinfo)->capacity * 2);
    return TRUE;
}

void TermDestination(j_compress_ptr cinfo) {
    MemoryDestination* dest = DestinationOf(cinfo);
    // With a capacity of 131072 and 31072 bytes still free, used becomes 100000.
    dest->used = dest->capacity - dest->pub.free_in_buffer;
}

// Everything libjpeg touches lives outside the frames that call setjmp, so no
// local of theirs changes between setjmp and longjmp.
struct CompressState {
    jpeg_compress_struct cinfo;
    ErrorManager error;
    MemoryDestination dest;
};

bool Compress(CompressState& s, const RgbImage& image, int quality) {
    s.cinfo.err = &s.error.pub;
    if (setjmp(s.error.jump)) {
        jpeg_destroy_compress(&s.cinfo);
        return false;
    }
    // Creation clears the struct except for err, so dest and the picture's fields can be set only
    // after it.
    jpeg_create_compress(&s.cinfo);
    s.dest.pub.init_destination = InitDestination;
    s.dest.pub.empty_output_buffer = EmptyOutputBuffer;
    s.dest.pub.term_destination = TermDestination;
    s.cinfo.dest = &s.dest.pub;
    s.cinfo.image_width = static_cast<JDIMENSION>(image.width);
    s.cinfo.image_height = static_cast<JDIMENSION>(image.height);
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and set a quality of their own, so this call stands
    // after the one and before the other.
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(image.rgb.data() + s.cinfo.next_scanline * stride);
        jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    jpeg_destroy_compress(&s.cinfo);
    return true;
}

struct DecompressState {
    jpeg_decompress_struct cinfo;
    ErrorManager error;
    RgbImage image;
};

bool Decompress(DecompressState& s, const Bytes& data) {
    s.cinfo.err = &s.error.pub;
    if (setjmp(s.error.jump)) {
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    jpeg_create_decompress(&s.cinfo);
    jpeg_mem_src(&s.cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&s.cinfo, TRUE);
    // jpeg_read_header picks an output colour space from the file, so this has to follow it. A
    // greyscale picture then comes out with three components too.
    s.cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s.cinfo);
    const std::size_t width = s.cinfo.output_width, height = s.cinfo.output_height;
    // The limit itself passes: 8192 x 8192 is exactly 67108864 pixels.
    if (s.cinfo.output_components != 3 || width * height > kJpegMaxPixels) {
        std::snprintf(s.error.message, sizeof s.error.message, "unsupported picture: %zu x %zu pixels", width,
                      height);
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    try {
        s.image.rgb.resize(width * height * 3);
    } catch (const std::bad_alloc&) {
        std::snprintf(s.error.message, sizeof s.error.message, "not enough memory for the picture");
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    s.image.width = static_cast<int>(width);
    s.image.height = static_cast<int>(height);
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        JSAMPROW row = s.image.rgb.data() + s.cinfo.output_scanline * width * 3;
        jpeg_read_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&s.cinfo);
    jpeg_destroy_decompress(&s.cinfo);
    return true;
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool WriteJpeg(const std::filesystem::path& path, const RgbImage& image, int quality, std::string* error) {
    // Compress computes row addresses from the width alone, so the pixel data must match: a 4 x 2
    // picture needs exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
        return Fail(error, "the picture to save is empty or its size is wrong");
    CompressState s{};
    InstallErrorManager(s.error);
    bool compressed = Compress(s, image, quality);
    std::span<const std::uint8_t> bytes(s.dest.buffer, compressed ? s.dest.used : 0);
    bool written = compressed && WriteFileAtomic(path, bytes, error);
    // The pointer is still null if the error came before the first Grow, which free accepts.
    std::free(s.dest.buffer);
    if (!compressed) return Fail(error, s.error.message);
    return written;
}

bool ReadJpeg(const std::filesystem::path& path, RgbImage& image, std::string* error) {
    Bytes data;
    std::string readError;
    FileStatus status = ReadWholeFile(path, data, &readError);
    if (status == FileStatus::Missing) return Fail(error, "cannot open " + path.string() + ": no such file");
    if (status == FileStatus::Error) return Fail(error, readError);
    DecompressState s{};
    InstallErrorManager(s.error);
    if (!Decompress(s, data)) return Fail(error, s.error.message);
    image = std::move(s.image);
    if (error) *error = s.error.warning;
    return true;
}

}  // namespace platform

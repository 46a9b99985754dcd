/*
 * Holds a picture as tightly packed 8-bit RGBA rows and converts it to and from PNG and JPEG in
 * memory. Decode picks the format by the leading bytes and passes the data to libpng's simplified
 * API or to libjpeg. The decoders check the size in the header against MaxPixels before they
 * allocate pixels. Failures come back as nullopt with an optional message, or as an empty vector
 * from the encoders; libjpeg's errors get there by a long jump.
 */
#include "platform/engine/assets/Picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace Platform {

namespace {
// Clamps first, then adds 0.5 so the cast rounds to the nearest step: 0.5 becomes 128, and 1
// becomes 255.5 and is cut to 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

void Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

// The product is taken in 64 bits, so two 32-bit sides cannot wrap round to a small number. A zero
// side is refused too.
bool SizeAllowed(uint64_t w, uint64_t h) { return w > 0 && h > 0 && w * h <= Picture::MaxPixels; }

// libjpeg reports errors through a callback that must not return; it jumps back to the caller.
struct JpegError {
    // Must stay the first member: libjpeg only knows a pointer to mgr, and JpegErrorExit casts it
    // back to the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    // The text is formatted into err->message before the jump, because the code at the setjmp
    // reads it from there.
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Replaces libjpeg's default output of warnings and trace messages to stderr.
void JpegSilence(j_common_ptr, int) {}
}  // namespace

Picture::Picture(int width, int height, Color fill) {
    // The signs are tested before the casts, since a negative int would turn into a huge unsigned
    // number. A refused size returns before any field is set.
    if (width <= 0 || height <= 0 || !SizeAllowed(static_cast<uint64_t>(width), static_cast<uint64_t>(height))) return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<size_t>(width) * height * 4);
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

Color Picture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Rows follow each other without gaps, 4 bytes a pixel: in a picture 10 wide, x 2 and y 1
    // start at byte (10 + 2) * 4 = 48.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Picture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

std::optional<Picture> Picture::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    return Decode(bytes.data(), bytes.size(), error);
}

std::optional<Picture> Picture::Decode(const uint8_t* data, size_t size, std::string* error) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is tested before the compare, so short input is not read past its end.
    if (data && size >= 8 && std::memcmp(data, png, 8) == 0) return DecodePng(data, size, error);
    if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return DecodeJpeg(data, size, error);
    Fail(error, "not a PNG or JPEG picture");
    return std::nullopt;
}

std::optional<Picture> Picture::DecodePng(const uint8_t* data, size_t size, std::string* error) {
    png_image image;
    // libpng's simplified API needs a zeroed struct with the version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!data || !png_image_begin_read_from_memory(&image, data, size)) {
        Fail(error, std::string("bad PNG: ") + (data ? image.message : "no data"));
        png_image_free(&image);
        return std::nullopt;
    }
    if (!SizeAllowed(image.width, image.height)) {
        Fail(error, "PNG too large: " + std::to_string(image.width) + "x" + std::to_string(image.height));
        png_image_free(&image);
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file stores to 8-bit RGBA. It must be set before
    // PNG_IMAGE_SIZE, which works out the byte count from the format.
    image.format = PNG_FORMAT_RGBA;
    Picture pic;
    pic.width_ = static_cast<int>(image.width);
    pic.height_ = static_cast<int>(image.height);
    pic.pixels_.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without padding, which is the layout GetPixel counts on.
    if (!png_image_finish_read(&image, nullptr, pic.pixels_.data(), 0, nullptr)) {
        Fail(error, std::string("bad PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return pic;
}

std::optional<Picture> Picture::DecodeJpeg(const uint8_t* data, size_t size, std::string* error) {
    if (!data || size == 0) {
        Fail(error, "bad JPEG: no data");
        return std::nullopt;
    }
    Picture pic;
    std::vector<uint8_t> row;
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    // Set after jpeg_std_error, which fills in the default handlers; the default error_exit would
    // end the process.
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilence;
    // Returns 0 when first passed. A later libjpeg error comes back here with 1, so it must be
    // armed before the calls below.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        Fail(error, std::string("bad JPEG: ") + err.message);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // The sides are known once the header is read, so an oversized picture is turned away before
    // jpeg_start_decompress sets up its work.
    if (!SizeAllowed(info.image_width, info.image_height)) {
        std::snprintf(err.message, sizeof err.message, "too large: %ux%u", info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        Fail(error, std::string("bad JPEG: ") + err.message);
        return std::nullopt;
    }
    // Makes the output three components a pixel, grey files included, which the x * 3 steps below
    // rely on. It has to come after the header, which sets the default, and before the start.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    pic.width_ = static_cast<int>(info.output_width);
    pic.height_ = static_cast<int>(info.output_height);
    pic.pixels_.resize(static_cast<size_t>(pic.width_) * pic.height_ * 4);
    row.resize(static_cast<size_t>(info.output_width) * info.output_components);
    while (info.output_scanline < info.output_height) {
        // Noted before the read, because jpeg_read_scanlines moves output_scanline on.
        const size_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        uint8_t* out = &pic.pixels_[y * pic.width_ * 4];
        for (int x = 0; x < pic.width_; ++x) {
            out[x * 4 + 0] = row[x * 3 + 0];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
            // JPEG has no alpha, so each pixel is made opaque.
            out[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pic;
}

// Alpha is dropped, not blended: a transparent pixel is written with the colour it stores. An
// empty picture or a libjpeg error gives an empty vector.
std::vector<uint8_t> Picture::EncodeJpeg(int quality) const {
    if (Empty()) return {};
    std::vector<uint8_t> row(static_cast<size_t>(width_) * 3);
    // Starting from null and 0 lets jpeg_mem_dest allocate the memory itself with malloc, hence
    // std::free and not delete.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_compress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilence;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = static_cast<JDIMENSION>(width_);
    info.image_height = static_cast<JDIMENSION>(height_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so the input fields must be filled before it, and it resets the
    // quality, so that comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const uint8_t* in = &pixels_[static_cast<size_t>(info.next_scanline) * width_ * 4];
        for (int x = 0; x < width_; ++x) {
            row[x * 3 + 0] = in[x * 4 + 0];
            row[x * 3 + 1] = in[x * 4 + 1];
            row[x * 3 + 2] = in[x * 4 + 2];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Flushes the last data and settles buffer and length, so the copy is made only after this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + length);
    std::free(buffer);
    return out;
}

std::vector<uint8_t> Picture::EncodePng() const {
    if (Empty()) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call has no memory to write to and only reports the size needed; the second one
    // writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), 0, nullptr)) return {};
    // Trims the vector to the number of bytes the second call reports.
    out.resize(size);
    return out;
}

}  // namespace Platform

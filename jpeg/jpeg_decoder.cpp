// SPDX-License-Identifier: MIT
// libjpeg decoding with an error manager of our own: libjpeg's default one ends the process.
#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

// jpeglib.h uses size_t and FILE without including what declares them.
#include <jpeglib.h>

namespace quintel {

namespace {

constexpr std::size_t kMaxPixels = 4096 * 4096;

struct ErrorManager {
    jpeg_error_mgr base;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf escape;
    std::string message;
};

std::string MessageOf(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    return text;
}

[[noreturn]] void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    err->message = MessageOf(info);
    std::longjmp(err->escape, 1);
}

// A warning means libjpeg guessed its way past damaged data: treat it as the error it is.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

// Returns false with err.message set when libjpeg gave up. Only C objects live in this
// frame, so the jump back to setjmp leaves nothing half-updated; the image lives in the caller.
bool DecodeInto(const unsigned char* data, std::size_t size, ErrorManager& err, RgbImage& image) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    if (setjmp(err.escape) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // A damaged header may claim any size; refuse before allocating for it.
    if (std::size_t{info.image_width} * info.image_height > kMaxPixels) {
        err.message = "picture too large";
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            image.pixels.data() + static_cast<std::size_t>(info.output_scanline) * image.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

RgbImage DecodeJpeg(const unsigned char* data, std::size_t size) {
    ErrorManager err{};
    RgbImage image;
    if (!DecodeInto(data, size, err, image)) throw JpegError("JPEG: " + err.message);
    return image;
}

}  // namespace quintel

// SPDX-License-Identifier: MIT
// libjpeg compression into memory; libjpeg's defaults already give the stream's layout.
#include "jpeg_writer.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

namespace quintel::cardart {

std::vector<unsigned char> EncodeJpeg(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    // The input is our own image in memory: an error here is a bug, and libjpeg's
    // default of printing it and exiting suits a generator.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);  // JFIF 1.01, Y 2x2 Cb Cr 1x1, Annex K tables, no restarts
    jpeg_set_quality(&info, quality, TRUE);
    info.density_unit = 1;  // dots per inch
    info.X_density = 300;
    info.Y_density = 300;

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> stream(buffer, buffer + size);
    std::free(buffer);
    return stream;
}

}  // namespace quintel::cardart

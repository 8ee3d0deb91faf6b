// SPDX-License-Identifier: MIT
// Decoding the embedded card faces with WIC at the screen's scale.
#include "card_pictures.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "card_texts.h"
#include "layout.h"
#include "resources.h"

namespace quintel {

using Microsoft::WRL::ComPtr;

namespace {

// What the decoder said, for the report: the system's own code.
std::string Why(HRESULT result) {
    // The HRESULT goes through DWORD so that a failure code prints as its unsigned bits, for
    // example E_OUTOFMEMORY as 0x8007000E. The result, "Fehler 0x" plus eight digits, fits easily
    // in 40 characters.
    char text[40];
    std::snprintf(text, sizeof text, "Fehler 0x%08lX",
                  static_cast<unsigned long>(static_cast<DWORD>(result)));
    return text;
}

}  // namespace

// Any density above 96 takes the double drawing. At 120 DPI the scale is 2, and the card window
// shrinks the picture to its size when drawing; at 96 DPI the scale is 1.
int PictureScale(UINT dpi) { return dpi > 96 ? 2 : 1; }

std::span<const BYTE> EmbeddedFace(int n, int scale) {
    HMODULE program = GetModuleHandleW(nullptr);
    // Scale 1 faces have the ids QUINTEL_FACE_BASE + n and scale 2 faces 2 * QUINTEL_FACE_BASE +
    // n. The two sets cannot overlap as long as the base is above 52.
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(QUINTEL_FACE_BASE * scale + n),
                                MAKEINTRESOURCEW(10));  // RT_RCDATA
    // A missing face gives an empty stream. Decoding that fails, and the error names the card.
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(program, found);
    // The locked pointer into a program resource stays valid while the module is loaded, so
    // nothing is unlocked or freed.
    const auto* data = static_cast<const BYTE*>(LockResource(loaded));
    return data == nullptr ? std::span<const BYTE>{}
                           : std::span<const BYTE>(data, SizeofResource(program, found));
}

Gdi<HBITMAP> DecodeCardFace(int n, int scale, std::span<const BYTE> jpeg) {
    // Any failed step after the factory is made is reported as damage to card n's face.
    const auto check = [n](HRESULT result) {
        if (FAILED(result)) throw std::runtime_error(DamagedFaceMessage(n, Why(result)));
    };
    ComPtr<IWICImagingFactory> factory;
    // The factory itself failing is no fault of the stream: reported as it is.
    if (const HRESULT made = CoCreateInstance(CLSID_WICImagingFactory, nullptr,
                                              CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
        FAILED(made)) {
        throw std::runtime_error("Die Kartenbilder können nicht gelesen werden: " + Why(made));
    }
    ComPtr<IWICStream> stream;
    check(factory->CreateStream(&stream));
    // WIC's call takes a non-const buffer. The bytes must stay alive until decoding ends, and all
    // use of them ends before this function returns.
    check(stream->InitializeFromMemory(const_cast<BYTE*>(jpeg.data()),
                                       static_cast<DWORD>(jpeg.size())));
    ComPtr<IWICBitmapDecoder> decoder;
    // The stream is read as JPEG only; any other container fails as damage.
    check(factory->CreateDecoderFromStream(stream.Get(), &GUID_ContainerFormatJpeg,
                                           WICDecodeMetadataCacheOnDemand, &decoder));
    ComPtr<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, &frame));
    UINT width = 0;
    UINT height = 0;
    check(frame->GetSize(&width, &height));
    // The picture must match the scale exactly: at scale 2 a 71 × 96 face has to be 142 × 192.
    if (width != static_cast<UINT>(kPictureWidth * scale) ||
        height != static_cast<UINT>(kPictureHeight * scale)) {
        throw std::runtime_error(
            MisfitFaceMessage(n, static_cast<int>(width), static_cast<int>(height), scale));
    }
    ComPtr<IWICFormatConverter> converter;
    check(factory->CreateFormatConverter(&converter));
    // The frame is converted to 32-bit BGRA, the byte order of the 32-bit DIB section below.
    check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0, WICBitmapPaletteTypeCustom));

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first, as WIC gives them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The DIB section needs no device context. `bits` points at its pixels, which CopyPixels
    // fills.
    Gdi<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) throw std::runtime_error(DamagedFaceMessage(n, Why(E_OUTOFMEMORY)));
    // Rows of 32-bit pixels need no padding. A 142-pixel row is 568 bytes, and 192 rows take
    // 109056 bytes.
    const UINT stride = 4 * width;
    check(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)));
    return bitmap;
}

CardPictures::CardPictures(Source source) : source_(std::move(source)) {}

Gdi<HBITMAP> CardPictures::Picture(int n, int scale) const {
    // Each call fetches and decodes the face again; nothing is cached.
    return DecodeCardFace(n, scale, source_(n, scale));
}

}  // namespace quintel

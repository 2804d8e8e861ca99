#include "kit/AnimatedPng.h"

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <vector>

// The chunks follow the PNG specification, third edition (W3C, 2025), which
// took in APNG: its animation chunks acTL, fcTL and fdAT, and a chunk's layout
// (length, type, data, CRC-32 of type and data). They are those of the
// original APNG specification, https://wiki.mozilla.org/APNG_Specification.

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureSize = 8;

// One chunk of a PNG file: its type and its data.
struct TChunk {
    QByteArray Type;
    QByteArray Data;
};

std::uint32_t ReadBig(const char* at)
{
    const auto byte = [at](int k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(at[k])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

void AppendBig(QByteArray& out, std::uint32_t value, int bytes = 4)
{
    for (int k = bytes - 1; k >= 0; --k) out.append(static_cast<char>((value >> (8 * k)) & 0xff));
}

// The chunks of a PNG file, or none when it is no complete one.
std::optional<std::vector<TChunk>> Chunks(const QByteArray& png)
{
    if (png.size() < kSignatureSize || png.left(kSignatureSize) != QByteArray(kSignature, kSignatureSize)) return std::nullopt;
    std::vector<TChunk> chunks;
    qsizetype at = kSignatureSize;
    // Each step takes at least the 12 bytes of a chunk's frame: bounded by the file.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = ReadBig(png.constData() + at);
        if (length > static_cast<std::uint64_t>(png.size() - at - 12)) return std::nullopt;
        chunks.push_back({png.mid(at + 4, 4), png.mid(at + 8, length)});
        at += 12 + static_cast<qsizetype>(length);
        if (chunks.back().Type == "IEND") return chunks;
    }
    return std::nullopt;
}

void AppendChunk(QByteArray& out, const QByteArray& type, const QByteArray& data)
{
    AppendBig(out, static_cast<std::uint32_t>(data.size()));
    const qsizetype start = out.size();
    out.append(type);
    out.append(data);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(out.constData() + start),
                            static_cast<uInt>(out.size() - start));
    AppendBig(out, static_cast<std::uint32_t>(crc));
}

// A frame's control: the whole picture from its corner, shown for the delay,
// nothing disposed of and nothing blended, so each frame stands alone.
QByteArray FrameControl(std::uint32_t sequence, const QByteArray& header, int delayMilliseconds)
{
    QByteArray data;
    AppendBig(data, sequence);
    data.append(header.left(8)); // width and height, as IHDR gives them
    AppendBig(data, 0);          // x offset
    AppendBig(data, 0);          // y offset
    AppendBig(data, static_cast<std::uint32_t>(delayMilliseconds), 2);
    AppendBig(data, 1000, 2); // the delay's denominator: milliseconds
    data.append('\0');        // APNG_DISPOSE_OP_NONE
    data.append('\0');        // APNG_BLEND_OP_SOURCE
    return data;
}

} // namespace

TAnimatedPng AnimatedPng(std::span<const QByteArray> pngs, int delayMilliseconds, int plays)
{
    if (pngs.empty()) return {{}, "no frames"};
    if (delayMilliseconds < 0 || delayMilliseconds > 0xffff) return {{}, "a frame's delay is 0 to 65535 ms"};
    QByteArray header;
    std::vector<std::vector<QByteArray>> data; // each frame's image data, as its IDAT chunks hold it
    std::vector<TChunk> ancillary;             // the first frame's other chunks before its data
    for (std::size_t k = 0; k < pngs.size(); ++k) {
        const auto chunks = Chunks(pngs[k]);
        if (!chunks || chunks->empty() || chunks->front().Type != "IHDR")
            return {{}, "frame " + std::to_string(k + 1) + " is no PNG file"};
        if (k == 0) header = chunks->front().Data;
        else if (chunks->front().Data != header)
            return {{}, "frame " + std::to_string(k + 1) + " differs from the first in size or pixel format"};
        data.emplace_back();
        for (std::size_t c = 1; c < chunks->size(); ++c) {
            const TChunk& chunk = (*chunks)[c];
            if (chunk.Type == "IDAT") data.back().push_back(chunk.Data);
            else if (k == 0 && data.back().empty() && chunk.Type != "IEND") ancillary.push_back(chunk);
        }
        if (data.back().empty()) return {{}, "frame " + std::to_string(k + 1) + " has no image data"};
    }

    QByteArray out(kSignature, kSignatureSize);
    AppendChunk(out, "IHDR", header);
    QByteArray control;
    AppendBig(control, static_cast<std::uint32_t>(pngs.size()));
    AppendBig(control, static_cast<std::uint32_t>(plays));
    AppendChunk(out, "acTL", control);
    for (const TChunk& chunk : ancillary) AppendChunk(out, chunk.Type, chunk.Data);
    // fcTL and fdAT share one sequence; the first frame's data stay IDAT.
    std::uint32_t sequence = 0;
    for (std::size_t k = 0; k < data.size(); ++k) {
        AppendChunk(out, "fcTL", FrameControl(sequence++, header, delayMilliseconds));
        for (const QByteArray& part : data[k]) {
            if (k == 0) {
                AppendChunk(out, "IDAT", part);
                continue;
            }
            QByteArray frame;
            AppendBig(frame, sequence++);
            frame.append(part);
            AppendChunk(out, "fdAT", frame);
        }
    }
    AppendChunk(out, "IEND", {});
    return {out, {}};
}

// SPDX-License-Identifier: MIT
// The faces' bundle: each stream's Huffman-coded data decoded to its symbols, tables made from
// how often each symbol comes in all faces, the data coded anew with them and checked by
// decoding it again.
#include "faces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>

namespace quintel {

namespace {

using Bytes = std::string_view;

// Reads through at(), so a short stream throws std::out_of_range instead of reading past its end.
int Byte(Bytes data, std::size_t at) { return static_cast<unsigned char>(data.at(at)); }

// One Huffman table: how many codes of each length 1..16, and the symbols in code order.
struct Table {
    std::array<int, 17> counts{};
    std::vector<int> symbols;
    // The code of each symbol and its length, and for each length the first code and the
    // first symbol's place; built from counts and symbols.
    std::array<std::uint32_t, 256> code{};
    std::array<int, 256> length{};
    // For each length l, first[l] is the code of its first symbol and place[l] that symbol's index
    // in symbols, which lets Decode map a code to its symbol without a search.
    std::array<std::uint32_t, 17> first{};
    std::array<int, 17> place{};

    // Canonical codes: a length's codes run on consecutively, and each next length shifts the
    // counter left. With counts[2] = 2 and counts[3] = 1, the length-2 symbols get 00 and 01, the
    // counter goes to 2 then 4, and the length-3 symbol gets 100.
    void Codes() {
        std::uint32_t next = 0;
        int k = 0;
        for (int l = 1; l <= 16; ++l) {
            first[l] = next;
            place[l] = k;
            for (int i = 0; i < counts[l]; ++i, ++k) {
                code[symbols.at(k)] = next++;
                length[symbols.at(k)] = l;
            }
            next <<= 1;
        }
    }
};

// A table's index by its class (0 DC, 1 AC) and id (0, 1).
int TableIndex(int tableClass, int id) { return tableClass * 2 + id; }

struct Header {
    std::string_view bytes;       // up to the scan's data
    std::array<Table, 4> tables;  // by TableIndex
    int mcuCount = 0;
    // Per block of an MCU, in order: the DC table's and the AC table's index.
    std::vector<std::pair<int, int>> blocks;
};

Header ReadHeader(Bytes jpeg) {
    Header header;
    if (jpeg.size() < 4 || Byte(jpeg, 0) != 0xFF || Byte(jpeg, 1) != 0xD8) {
        throw std::runtime_error("not a JPEG stream");
    }
    std::map<int, std::array<int, 3>> components;  // id: horizontal, vertical sampling, index
    std::vector<int> order;
    int width = 0, height = 0, maxH = 1, maxV = 1;
    std::size_t at = 2;
    for (;;) {
        if (Byte(jpeg, at) != 0xFF) throw std::runtime_error("a JPEG marker is missing");
        const int marker = Byte(jpeg, at + 1);
        // The big-endian length counts its own two bytes but not the marker, so the body is length
        // - 2 bytes and the next marker lies at at + 2 + length.
        const std::size_t length = Byte(jpeg, at + 2) * 256u + Byte(jpeg, at + 3);
        const Bytes body = jpeg.substr(at + 4, length - 2);
        at += 2 + length;
        if (marker == 0xC4) {
            for (std::size_t i = 0; i < body.size();) {
                // One segment may hold several tables, each a class-and-id byte, sixteen counts
                // and the symbols; a later table for the same slot is read over the earlier one.
                Table& table = header.tables.at(TableIndex(Byte(body, i) >> 4, Byte(body, i) & 15));
                int total = 0;
                for (int l = 1; l <= 16; ++l) total += table.counts[l] = Byte(body, i + l);
                table.symbols.clear();
                for (int k = 0; k < total; ++k) table.symbols.push_back(Byte(body, i + 17 + k));
                table.Codes();
                i += 17 + total;
            }
        } else if (marker == 0xC0) {
            height = Byte(body, 1) * 256 + Byte(body, 2);
            width = Byte(body, 3) * 256 + Byte(body, 4);
            for (int c = 0; c < Byte(body, 5); ++c) {
                const int sampling = Byte(body, 7 + 3 * c);
                components[Byte(body, 6 + 3 * c)] = {sampling >> 4, sampling & 15, c};
                maxH = std::max(maxH, sampling >> 4);
                maxV = std::max(maxV, sampling & 15);
            }
        } else if (marker == 0xDD || (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 &&
                                      marker != 0xC8 && marker != 0xCC)) {
            throw std::runtime_error("a JPEG stream that is not baseline, or has restarts");
        } else if (marker == 0xDA) {
            // Only one scan interleaving every component is handled, so its component count must
            // equal the frame's.
            if (Byte(body, 0) != static_cast<int>(components.size())) {
                throw std::runtime_error("a JPEG stream of more than one scan");
            }
            for (int c = 0; c < Byte(body, 0); ++c) {
                const auto& [h, v, index] = components.at(Byte(body, 1 + 2 * c));
                const int tables = Byte(body, 2 + 2 * c);
                // An MCU holds h × v blocks of each component, in scan order: 2×2 luma and 1×1
                // chroma give six blocks.
                for (int b = 0; b < h * v; ++b) {
                    header.blocks.emplace_back(TableIndex(0, tables >> 4),
                                               TableIndex(1, tables & 15));
                }
            }
            // Partial MCUs at the right and bottom edges count: 100 × 60 pixels in 16 × 16 MCUs
            // make 7 × 4 = 28.
            const int mcuWidth = 8 * maxH, mcuHeight = 8 * maxV;
            header.mcuCount =
                ((width + mcuWidth - 1) / mcuWidth) * ((height + mcuHeight - 1) / mcuHeight);
            header.bytes = jpeg.substr(0, at);
            return header;
        }
    }
}

// A coded symbol and the bits that follow it.
struct Symbol {
    int table;
    int value;
    int bits;   // how many
    int extra;  // their value
};

class BitReader {
public:
    explicit BitReader(Bytes data) : data_(data) {}
    int Bit() {
        if (left_ == 0) {
            if (at_ >= data_.size()) throw std::runtime_error("a JPEG stream's data ends early");
            current_ = Byte(data_, at_++);
            // Byte stuffing: 0xFF in coded data is followed by 0x00, which is skipped; any other
            // byte there is a marker, where coded data may not end yet.
            if (current_ == 0xFF) {
                if (at_ >= data_.size() || Byte(data_, at_) != 0) {
                    throw std::runtime_error("a marker inside a JPEG stream's data");
                }
                ++at_;
            }
            left_ = 8;
        }
        return (current_ >> --left_) & 1;
    }
    int Bits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) value = value * 2 + Bit();
        return value;
    }
    // Reads bits until the code so far lies among its length's codes. With the table above, bits
    // 1, 0, 0 match nothing at lengths 1 and 2, then give code 4 = first[3], so symbols[place[3]].
    int Decode(const Table& table) {
        std::uint32_t code = 0;
        for (int l = 1; l <= 16; ++l) {
            code = code * 2 + static_cast<std::uint32_t>(Bit());
            if (code >= table.first[l] &&
                code < table.first[l] + static_cast<std::uint32_t>(table.counts[l])) {
                return table.symbols.at(table.place[l] + static_cast<int>(code - table.first[l]));
            }
        }
        throw std::runtime_error("a JPEG stream's data holds no code of its tables");
    }
    // Where the data ended: the rest is the end of image.
    std::size_t At() const { return at_; }

private:
    Bytes data_;
    std::size_t at_ = 0;
    int current_ = 0;
    int left_ = 0;
};

// Only symbols and their extra bits are read, not coefficients: codes are all that recoding
// changes, so every image bit is kept. A DC symbol's value is its bit count.
std::vector<Symbol> Decode(const Header& header, Bytes data, std::size_t* end = nullptr) {
    BitReader reader(data);
    std::vector<Symbol> symbols;
    for (int mcu = 0; mcu < header.mcuCount; ++mcu) {
        for (const auto& [dc, ac] : header.blocks) {
            const int size = reader.Decode(header.tables[dc]);
            symbols.push_back({dc, size, size, reader.Bits(size)});
            // k counts coefficients 1..63; an AC byte's high nibble is a run of zeros before one
            // coefficient of the low nibble's size, and 0xF0 is sixteen zeros. A block ending in a
            // non-zero coefficient stops at k = 64 without an end-of-block.
            for (int k = 1; k < 64;) {
                const int runSize = reader.Decode(header.tables[ac]);
                const int bits = runSize & 15;
                symbols.push_back({ac, runSize, bits, reader.Bits(bits)});
                if (bits == 0 && runSize != 0xF0) break;  // the end of the block
                k += (runSize >> 4) + 1;
            }
        }
    }
    if (end != nullptr) *end = reader.At();
    return symbols;
}

// The Huffman table that codes symbols of these counts shortest, no code longer than 16 bits
// and none all ones, as the JPEG standard's Annex K makes it.
Table Optimal(const std::array<long, 256>& counts) {
    // Each merge adds one entry to another and zeroes it, so the loop ends when one nonzero entry
    // is left.
    std::array<long, 257> freq{};
    std::copy(counts.begin(), counts.end(), freq.begin());
    freq[256] = 1;  // keeps the code of all ones out of use
    std::array<int, 257> size{};
    // others chains the symbols of a merged subtree; size counts the merges above each symbol, its
    // code length before limiting.
    std::array<int, 257> others;
    others.fill(-1);
    for (;;) {
        int v1 = -1, v2 = -1;
        for (int i = 0; i <= 256; ++i) {
            if (freq[i] > 0 && (v1 < 0 || freq[i] <= freq[v1])) v1 = i;
        }
        for (int i = 0; i <= 256; ++i) {
            if (freq[i] > 0 && i != v1 && (v2 < 0 || freq[i] <= freq[v2])) v2 = i;
        }
        if (v2 < 0) break;
        freq[v1] += freq[v2];
        freq[v2] = 0;
        // Every symbol in v1's chain, then in v2's, grows one bit, and v2's chain is hung after
        // v1's.
        for (++size[v1]; others[v1] >= 0; ++size[v1]) v1 = others[v1];
        others[v1] = v2;
        for (++size[v2]; others[v2] >= 0; ++size[v2]) v2 = others[v2];
    }
    std::array<int, 33> bits{};
    for (int i = 0; i <= 256; ++i) {
        if (size[i] > 0) bits.at(size[i])++;
    }
    // Lengths over 16 are cut: two codes at i become one at i - 1, and one shorter code at j
    // becomes two at j + 1, so the number of codes stays the same.
    for (int i = 32; i > 16; --i) {
        while (bits[i] > 0) {
            int j = i - 2;
            while (bits[j] == 0) --j;
            bits[i] -= 2;
            bits[i - 1]++;
            bits[j + 1] += 2;
            bits[j]--;
        }
    }
    // A lone used symbol and the pseudo-symbol merge once and both get length 1; dropping the
    // reserved one leaves the symbol code 0.
    int longest = 16;
    while (bits[longest] == 0) --longest;
    bits[longest]--;  // the reserved code's
    Table table;
    for (int l = 1; l <= 16; ++l) table.counts[l] = bits[l];
    // Symbols are listed by length before limiting, then by value, and the limited counts are laid
    // over that order; with one code of the longest length dropped, its highest code, all ones,
    // stays free.
    for (int l = 1; l <= 32; ++l) {
        for (int s = 0; s < 256; ++s) {
            if (size[s] == l) table.symbols.push_back(s);
        }
    }
    table.Codes();
    return table;
}

class BitWriter {
public:
    // Writes the low count bits of value, most significant first, as BitReader reads them.
    void Put(std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            current_ = current_ * 2 + ((value >> i) & 1);
            if (++filled_ == 8) Flush();
        }
    }
    // Pads the last byte with ones, and ends the image.
    std::string End() {
        while (filled_ != 0) Put(1, 1);
        // Padding stops once Flush resets filled_; the end-of-image marker goes in unstuffed.
        out_ += "\xFF\xD9";
        return out_;
    }

private:
    void Flush() {
        out_ += static_cast<char>(current_);
        if (current_ == 0xFF) out_ += '\0';
        current_ = 0;
        filled_ = 0;
    }
    std::string out_;
    int current_ = 0;
    int filled_ = 0;
};

std::string Encode(const std::vector<Symbol>& symbols, const std::array<Table, 4>& tables) {
    BitWriter writer;
    for (const Symbol& symbol : symbols) {
        const Table& table = tables[symbol.table];
        // Only the Huffman code changes; the extra bits are copied, so every coefficient stays as
        // it was.
        writer.Put(table.code[symbol.value], table.length[symbol.value]);
        writer.Put(static_cast<std::uint32_t>(symbol.extra), symbol.bits);
    }
    return writer.End();
}

// The header with the tables' segment replaced by one that holds the new tables.
std::string WithTables(Bytes header, const std::array<Table, 4>& tables) {
    // All four tables go into one DHT segment in index order, each led by class and id: 0x00,
    // 0x01, 0x10, 0x11.
    std::string segment;
    for (int index = 0; index < 4; ++index) {
        segment += static_cast<char>((index / 2) << 4 | (index % 2));
        for (int l = 1; l <= 16; ++l) segment += static_cast<char>(tables[index].counts[l]);
        for (const int s : tables[index].symbols) segment += static_cast<char>(s);
    }
    const std::size_t length = segment.size() + 2;
    segment = std::string("\xFF\xC4") + static_cast<char>(length >> 8) +
              static_cast<char>(length & 255) + segment;
    std::string out(header.substr(0, 2));
    bool placed = false;
    // DHT segments are left out except the first, whose place the new segment takes; every other
    // segment, the scan header included, is copied.
    for (std::size_t at = 2; at < header.size();) {
        const std::size_t next = at + 2 + Byte(header, at + 2) * 256u + Byte(header, at + 3);
        if (Byte(header, at + 1) != 0xC4) {
            out += header.substr(at, next - at);
        } else if (!placed) {
            out += segment;
            placed = true;
        }
        at = next;
    }
    return out;
}

}  // namespace

FaceBundle BundleFaces(const std::vector<std::string>& faces) {
    const Header first = ReadHeader(faces.at(0));
    std::vector<std::vector<Symbol>> symbols;
    for (const std::string& face : faces) {
        const Header header = ReadHeader(face);
        // Identical headers mean identical tables and MCU layout, so all faces' symbols can be
        // counted and coded together.
        if (header.bytes != first.bytes) {
            throw std::runtime_error("a card face with another header than the first's");
        }
        std::size_t end = 0;
        const Bytes data = Bytes(face).substr(header.bytes.size());
        symbols.push_back(Decode(header, data, &end));
        // Apart from padding bits, only the end-of-image marker may follow the last MCU, or
        // recoding would drop bytes.
        if (data.substr(end) != "\xFF\xD9") throw std::runtime_error("a card face ends oddly");
    }
    std::array<std::array<long, 256>, 4> counts{};
    for (const auto& face : symbols) {
        for (const Symbol& symbol : face) counts[symbol.table][symbol.value]++;
    }
    Header recoded = first;
    for (int index = 0; index < 4; ++index) recoded.tables[index] = Optimal(counts[index]);
    const std::string head = WithTables(first.bytes, recoded.tables);
    // lengths starts with the header's, so data can be cut into the header and each face's part;
    // header plus one part is a whole JPEG stream.
    FaceBundle bundle{head, {static_cast<int>(head.size())}};
    for (const auto& face : symbols) {
        const std::string data = Encode(face, recoded.tables);
        // Reading the written header back also checks that the new DHT segment parses into the
        // same codes.
        const Header check = ReadHeader(head + data);
        std::size_t end = 0;
        const std::vector<Symbol> again =
            Decode(check, Bytes(head + data).substr(head.size()), &end);
        if (again.size() != face.size() ||
            !std::equal(again.begin(), again.end(), face.begin(),
                        [](const Symbol& a, const Symbol& b) {
                            // bits is not compared: decoding derives it from value.
                            return a.table == b.table && a.value == b.value && a.extra == b.extra;
                        })) {
            throw std::runtime_error("a card face recoded does not decode as it was");
        }
        bundle.data += data;
        bundle.lengths.push_back(static_cast<int>(data.size()));
    }
    return bundle;
}

}  // namespace quintel

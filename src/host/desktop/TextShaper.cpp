#include "host/desktop/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/text/LetterCase.h"

namespace host::gl {

struct TextShaper::Library {
    FT_Library library = nullptr;
    Library() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~Library() {
        if (library) FT_Done_FreeType(library);
    }
};

struct TextShaper::Face {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    int pixelSize = 0;
    ~Face() {
        if (buffer) hb_buffer_destroy(buffer);
        // The font holds a reference of its own on the face and drops only that one: the face
        // (its sizes, glyph slot and tables) goes with the reference made when it was opened.
        if (font) hb_font_destroy(font);
        if (face) FT_Done_Face(face);
    }
};

TextShaper::TextShaper() : library_(std::make_unique<Library>()) {}

TextShaper::~TextShaper() {
    faces_.clear();  // before the library goes
}

TextShaper::Face* TextShaper::face(const std::string& file, const void* bytes, size_t size, int pixelSize) {
    auto found = faces_.find(file);
    if (found == faces_.end()) {
        if (!library_->library || !bytes) return nullptr;
        if (std::find(failedFiles_.begin(), failedFiles_.end(), file) != failedFiles_.end()) return nullptr;
        auto opened = std::make_unique<Face>();
        if (FT_New_Memory_Face(library_->library, static_cast<const FT_Byte*>(bytes), FT_Long(size), 0,
                               &opened->face) != 0) {
            // Once: its texts stay blank, and trying again each text would log each time.
            opened->face = nullptr;
            engine::Log::error("font not read for shaping: " + file);
            failedFiles_.push_back(file);
            return nullptr;
        }
        found = faces_.emplace(file, std::move(opened)).first;
    }
    Face& f = *found->second;
    if (f.pixelSize != pixelSize) {
        // Sized as the text engine sizes its faces: points at 72 dots an inch are pixels.
        if (FT_Set_Char_Size(f.face, 0, FT_F26Dot6(pixelSize) * 64, 0, 0) != 0) return nullptr;
        if (!f.font) {
            f.font = hb_ft_font_create_referenced(f.face);
            f.buffer = hb_buffer_create();
        } else {
            hb_ft_font_changed(f.font);
        }
        // Hinted advances, as the line rendering measures them.
        hb_ft_font_set_load_flags(f.font, FT_LOAD_DEFAULT);
        f.pixelSize = pixelSize;
    }
    return &f;
}

namespace {
// True for a character that sits on the one before it and takes no space of its own.
bool isMark(uint32_t cp) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
            return true;
        default:
            return false;
    }
}
}  // namespace

bool TextShaper::shape(const std::string& file, const void* bytes, size_t size, int pixelSize,
                       std::string_view line, std::vector<ShapedCluster>& out) {
    out.clear();
    widened_ = 0;
    Face* f = face(file, bytes, size, pixelSize);
    if (!f) return false;
    if (line.empty()) return true;
    hb_buffer_clear_contents(f->buffer);
    hb_buffer_add_utf8(f->buffer, line.data(), int(line.size()), 0, int(line.size()));
    hb_buffer_guess_segment_properties(f->buffer);
    hb_shape(f->font, f->buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(f->buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(f->buffer, &count);
    hb_position_t pen = 0;       // 26.6 fixed point
    hb_position_t restored = 0;  // advances given back to spacing characters shaped as marks
    for (unsigned i = 0; i < count; ++i) {
        const bool startsCluster = out.empty() || info[i].cluster != out.back().byteStart;
        if (startsCluster) {
            // A whole pixel at or left of the pen, as the line rendering rounds it.
            out.push_back({info[i].cluster, 0, int((pen + position[i].x_offset) >> 6)});
        }
        hb_position_t advance = position[i].x_advance;
        if (advance == 0 && startsCluster && !isMark(engine::codePointAt(line, info[i].cluster))) {
            advance = hb_font_get_glyph_h_advance(f->font, info[i].codepoint);
            restored += advance;
        }
        pen += advance;
    }
    widened_ = int((restored + 32) >> 6);
    for (size_t i = 0; i < out.size(); ++i) {
        size_t end = i + 1 < out.size() ? out[i + 1].byteStart : line.size();
        out[i].byteLength = end > out[i].byteStart ? end - out[i].byteStart : 0;
    }
    return true;
}

bool TextShaper::widens(const std::string& file, const void* bytes, size_t size, int pixelSize,
                        std::string_view line) {
    std::unordered_map<uint32_t, bool>& known = widening_[file];
    std::vector<ShapedCluster> alone;
    for (size_t i = 0; i < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead < 0x80 || (lead & 0xC0) == 0x80) continue;  // ASCII, or inside a sequence
        const uint32_t cp = engine::codePointAt(line, i);
        auto found = known.find(cp);
        if (found == known.end()) {
            size_t length = 1;
            while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80)
                ++length;
            if (!shape(file, bytes, size, pixelSize, line.substr(i, length), alone)) return false;
            found = known.emplace(cp, widened_ > 0).first;
        }
        if (found->second) return true;
    }
    return false;
}

void TextShaper::close(const std::string& file) {
    faces_.erase(file);
}

void TextShaper::closeAll() {
    faces_.clear();
}

}  // namespace host::gl

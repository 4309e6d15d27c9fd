#include "host/desktop/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include "platform/core/Log.h"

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
        // (with its file's mapping and sizes) goes with the reference made when it was opened.
        if (font) hb_font_destroy(font);
        if (face) FT_Done_Face(face);
    }
};

TextShaper::TextShaper() : library_(std::make_unique<Library>()) {}

TextShaper::~TextShaper() {
    faces_.clear();  // before the library goes
}

TextShaper::Face* TextShaper::face(const std::string& file, int pixelSize) {
    auto found = faces_.find(file);
    if (found == faces_.end()) {
        if (!library_->library) return nullptr;
        auto opened = std::make_unique<Face>();
        if (FT_New_Face(library_->library, file.c_str(), 0, &opened->face) != 0) {
            opened->face = nullptr;
            engine::Log::error("font not read for shaping: " + file);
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

bool TextShaper::shape(const std::string& file, int pixelSize, std::string_view line,
                       std::vector<ShapedCluster>& out) {
    out.clear();
    Face* f = face(file, pixelSize);
    if (!f) return false;
    if (line.empty()) return true;
    hb_buffer_clear_contents(f->buffer);
    hb_buffer_add_utf8(f->buffer, line.data(), int(line.size()), 0, int(line.size()));
    hb_buffer_guess_segment_properties(f->buffer);
    hb_shape(f->font, f->buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(f->buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(f->buffer, &count);
    hb_position_t pen = 0;  // 26.6 fixed point
    for (unsigned i = 0; i < count; ++i) {
        if (out.empty() || info[i].cluster != out.back().byteStart) {
            // A whole pixel at or left of the pen, as the line rendering rounds it.
            out.push_back({info[i].cluster, 0, int((pen + position[i].x_offset) >> 6)});
        }
        pen += position[i].x_advance;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        size_t end = i + 1 < out.size() ? out[i + 1].byteStart : line.size();
        out[i].byteLength = end > out[i].byteStart ? end - out[i].byteStart : 0;
    }
    return true;
}

void TextShaper::close(const std::string& file) {
    faces_.erase(file);
}

}  // namespace host::gl

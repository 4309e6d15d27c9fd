#pragma once
// Places a line's characters as the text engine's own line rendering places them: shaped with
// kerning and ligatures from the face's tables, hinted as that rendering hints, each cluster (a
// character, or the characters a ligature or a mark joins) at a whole-pixel pen position. The
// glyph atlas draws each cluster from its own picture at these positions, so that a line built
// from cached clusters shows what rendering the whole line would. One face a file, kept open,
// read from the file's bytes that the caller holds in memory for as long as the face is open.
//
// A character that takes space of its own keeps its advance even when the face's tables class
// its glyph as a mark (the middle dot "·" in the default face): a mark's advance is zeroed in
// shaping, which drew the dot over the space after it, so that "ad · AdMob" read "ad ·AdMob".

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host::gl {

struct ShapedCluster {
    size_t byteStart = 0, byteLength = 0;  // the cluster's characters in the line
    int x = 0;                             // its pen position in pixels from the line's start
};

class TextShaper {
  public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // The line's clusters in order; false (and nothing) when the face cannot be read from the
    // file's bytes, which is logged once and not tried again for that file. The bytes must stay
    // until the file's face is closed.
    bool shape(const std::string& file, const void* bytes, size_t size, int pixelSize, std::string_view line,
               std::vector<ShapedCluster>& out);
    // Whether the line holds a character whose advance shaping would give back (see above):
    // only such a line measures differently from the face's own measure. Learnt once a
    // character and face.
    bool widens(const std::string& file, const void* bytes, size_t size, int pixelSize,
                std::string_view line);
    // Pixels the last shaped line gained over the face's own shaping by keeping the advances
    // of spacing characters classed as marks: the line's width grows by as much.
    int widened() const { return widened_; }
    void close(const std::string& file);
    void closeAll();
    size_t openFaces() const { return faces_.size(); }

  private:
    struct Face;
    struct Library;
    Face* face(const std::string& file, const void* bytes, size_t size, int pixelSize);

    std::unique_ptr<Library> library_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::vector<std::string> failedFiles_;
    std::map<std::string, std::unordered_map<uint32_t, bool>> widening_;  // by file, by character
    int widened_ = 0;
};

}  // namespace host::gl

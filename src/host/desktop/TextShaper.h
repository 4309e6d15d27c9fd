#pragma once
// Places a line's characters as the text engine's own line rendering places them: shaped with
// kerning and ligatures from the face's tables, hinted as that rendering hints, each cluster (a
// character, or the characters a ligature or a mark joins) at a whole-pixel pen position. The
// glyph atlas draws each cluster from its own picture at these positions, so that a line built
// from cached clusters shows what rendering the whole line would. One face a file, kept open.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

    // The line's clusters in order; false (and nothing) when the file's face cannot be read.
    bool shape(const std::string& file, int pixelSize, std::string_view line,
               std::vector<ShapedCluster>& out);
    void close(const std::string& file);
    size_t openFaces() const { return faces_.size(); }

  private:
    struct Face;
    struct Library;
    Face* face(const std::string& file, int pixelSize);

    std::unique_ptr<Library> library_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace host::gl

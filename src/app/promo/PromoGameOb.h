#pragma once
// One promoted game of the maker's: its names, store identity, pictures and link. The
// cross-promotion selection owns the records and hands them to the promo tiles, which only read
// them (several tiles may share one record), so a record keeps its pictures' addresses for as
// long as the selection keeps it.

#include <string>
#include <vector>

namespace muster {

struct PromoGameOb {
    std::string name;
    std::string pkg;
    std::string appid;
    // Comma-separated picture addresses; `listImgs` holds them split, empty parts kept.
    std::string icons;
    std::string imgH;
    std::string imgV;
    std::string link;
    std::string des;
    std::vector<std::string> listImgs;

    void setImg(const std::string& addresses);
    // The picture address at idx; empty past the end (or below 0).
    std::string getImg(int idx) const;
    const std::string& getImgs() const { return icons; }
};

}  // namespace muster

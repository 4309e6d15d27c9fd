/*
 * Keeps the joined and split forms of the addresses in step; "a,,b" leaves "b" at index 2.
 */
#include "app/promo/PromoGameOb.h"

#include "platform/text/Strings.h"

namespace muster {

void PromoGameOb::setImg(const std::string& addresses) {
    icons = addresses;
    listImgs = engine::split(addresses, ',', engine::SplitMode::KeepEmpty);
}

std::string PromoGameOb::getImg(int idx) const {
    if (idx < 0 || size_t(idx) >= listImgs.size()) return "";
    return listImgs[size_t(idx)];
}

}  // namespace muster

#pragma once
// The platform's way of opening a link: a store page, a web page or another app's address. The
// host decides what may be opened and how (the desktop takes only http, https and market links,
// and shows store and sandbox links as a notice). One belongs to each running engine; without
// one, nothing opens.

#include <string_view>

namespace engine {

class Engine;

class LinkOpening {
  public:
    virtual ~LinkOpening() = default;
    // Asks for the link to be opened; false when it was refused or could not be opened.
    virtual bool open(std::string_view url) = 0;

    // The running engine's link service, or null.
    static LinkOpening* currentOrNull();
};

}  // namespace engine

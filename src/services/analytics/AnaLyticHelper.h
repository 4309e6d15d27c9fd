#pragma once
// Kept for callers that name it; it holds nothing.

namespace muster {

class AnaLyticHelper {};

}  // namespace muster

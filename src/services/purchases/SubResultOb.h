#pragma once
// One subscription: its status (0 off or expired, 1 bought and not yet rewarded, 2 running),
// the rewards given, and its purchase, expiry and last-reward times in device seconds, kept in
// the settings under the package id.

#include <cstdint>
#include <memory>
#include <string>

namespace muster {

struct PkgObject;

class SubResultOb {
  public:
    static constexpr int kOff = 0;
    static constexpr int kBought = 1;
    static constexpr int kRunning = 2;

    // Inactive, every time now.
    SubResultOb(std::string id, std::shared_ptr<PkgObject> pkg);

    std::string skuId;
    int statusSub = kOff;
    int countRcv = 0;
    int64_t dayDailyRcv = 0;
    int64_t purchaseDate = 0;
    int64_t purchaseExpire = 0;
    std::shared_ptr<PkgObject> objInapp;

    // Reads the stored state; an unreadable time text makes it inactive with every time now.
    void loadData();
    void saveData() const;
    // Expired (now at or past the expiry): off, and saved.
    void checkExpire();

    // Device seconds.
    static int64_t now();

  private:
    void reset();
};

}  // namespace muster

#pragma once
// What the two flyers ask of the board: the plane's patrol with its support unit, the offers a
// tap on either opens, and the support unit's drop. The offer is modal: once the support was
// accepted, with no free tile, or outside the preparation, a tap opens nothing and an
// acceptance only closes the offer.

namespace muster {

class BattleController;

class BoardFlyers {
  public:
    static constexpr int kSupportLowest = 5;
    static constexpr int kSupportHighest = 9;

    explicit BoardFlyers(BattleController& board) : board_(board) {}

    void ReinforcementPatrol();
    void CallSupply();
    void CallSuport();
    void AcceptSupport();
    void update() {}

  private:
    bool canOffer() const;
    BattleController& board_;
};

// The support unit's level: the highest melee level reached, held to 5 to 9.
int supportLevel(int highestMeleeLevel);

}  // namespace muster

#pragma once
// A unit's fighting numbers, set in its template: health in points, damage per hit, seconds
// between attacks and the distance in world units within which it strikes instead of chasing.

namespace muster {

class CharacterStats {
  public:
    float health = 100;
    float currentHealth = 100;
    float damage = 10;
    float attackSpeed = 1;
    float attackRange = 2;

    void ResetStats() { currentHealth = health; }
    // Takes `amount` off; health may fall below 0.
    void ModifyHealth(float amount) { currentHealth -= amount; }
    float GetNormalizeHealth() const { return currentHealth / health; }
};

}  // namespace muster

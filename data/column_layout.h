#pragma once
// How the per-column control arrays are laid out: element j of column c has the index
// k * c + j, with k the elements per column given here.

namespace varneth::data {

inline constexpr int kColumns = 3;
inline constexpr int kLevelAndStats = 7;  // Text1: base level, then STR .. LUK
inline constexpr int kStats = 6;          // Label2 (job bonus) and Label6 (extra bonus)
inline constexpr int kSpeedPotions = 4;   // Option2: "0%", "10%", "15%", "20%"
inline constexpr int kWeaponSlots = 13;   // WeaponSlotMap entries per column

}  // namespace varneth::data

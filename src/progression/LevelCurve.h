#pragma once
// The level curve of the run summary: 98 levels of exponentially growing XP (99 is the ceiling) and the
// money paid for reaching each level. Everything is computed in single precision, in the order the
// thresholds were made, so the summary agrees with the save record's level to the last point.

class LevelCurve {
public:
    static constexpr int kSteps = 98;
    static constexpr int kMaxLevel = 99;

    /// XP size of level k (1..98): floor(2^(k/7) × 300 + k); 0 outside the curve.
    static int XpForLevel(int k);
    /// Cumulative threshold S(k) = a(1) + ... + a(k), summed in single precision; 0 for k < 1.
    static float Threshold(int k);
    /// The summary's level of an XP total: the smallest k with xp ≤ S(k), or 99 above S(98). A total
    /// exactly on a threshold is the end of the lower level (the save record counts it as the next).
    static int PanelLevel(float xp);
    /// Money for reaching level j: 1.11^j + 100 j + 30 j², truncated.
    static int MoneyForLevel(int j);
};

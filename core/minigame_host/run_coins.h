#pragma once
// The run's coins and what of them is already gold. A game reports its running total at each game over
// (and on quitting); only the part not yet paid becomes gold, so no coin is paid twice.
struct RunCoins {
  int paid = 0;  // coins of this run already credited, before the upgrade factor

  // The gold to add for a running total of `coins`, with `factor` applied (the double-coins upgrade);
  // marks them paid. A total below what is paid adds nothing.
  int Pay(int coins, int factor) {
    if (coins <= paid) return 0;
    int unpaid = coins - paid;
    paid = coins;
    return unpaid * factor;
  }
  void NewRun() { paid = 0; }
};

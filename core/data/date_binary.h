#pragma once
// The record's 64-bit dates. A local time has bit 63 set, bit 62 clear and, in bits 0..61, the ticks
// (100 ns since 0001-01-01 00:00:00) of the same instant in UTC; a negative difference gets 2^62 added.
// A value with bit 63 clear holds plain ticks, read without conversion. Dates never pass through a
// double.
#include <chrono>
#include <cstdint>

using TimePoint = std::chrono::system_clock::time_point;

struct LocalDateTime {
  std::int64_t ticks = 0;  // local ticks since 0001-01-01 00:00:00
  int Year() const;
  int Month() const;
  int Day() const;
  std::int64_t DayNumber() const;  // whole days since 0001-01-01
  LocalDateTime Date() const;      // midnight of the same day
  LocalDateTime AddDays(int days) const;
};

class DateBinary {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86400 * kTicksPerSecond;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // The local time of an instant, as the record writes it.
  static std::int64_t ToBinary(TimePoint t);
  // Local midnight-based dates (e.g. "the start of tomorrow") written as local times.
  static std::int64_t ToBinary(const LocalDateTime& local);
  static LocalDateTime ToLocal(std::int64_t binary);
  static LocalDateTime Local(TimePoint t);
  // The instant a stored value stands for (plain ticks are taken as local times).
  static TimePoint ToTimePoint(std::int64_t binary);
  // The UTC ticks of a stored value; exact over the whole range of dates.
  static std::int64_t ToUtcTicks(std::int64_t binary);
  // Minutes from a stored date to an instant (negative when the date is later).
  static double MinutesBetween(std::int64_t fromBinary, TimePoint to);
  static TimePoint FromUtcTicks(std::int64_t ticks);
  static std::int64_t UtcTicks(TimePoint t);
  // The device's offset from UTC at that instant, in seconds.
  static std::int64_t UtcOffsetSeconds(TimePoint t);
  static bool IsValid(std::int64_t binary);
};

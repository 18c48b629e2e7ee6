/*
 * Converts between clock instants, local calendar times and the record's 64-bit dates. Instants
 * become UTC ticks and are packed with the local kind bit; reading unpacks them and adds the
 * device's offset for that instant. Calendar fields are worked out from whole days of local ticks.
 * The offset comes from the device's time zone at the time of the call, so one stored value can
 * read as another local time after the zone changes.
 */
#include "core/data/date_binary.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace {
constexpr std::int64_t kLocalFlag = std::int64_t(1) << 62;  // as a value: 2^62
constexpr std::uint64_t kKindLocal = std::uint64_t(1) << 63;
constexpr std::int64_t kTicksMask = (std::int64_t(1) << 62) - 1;
// 9999-12-31 23:59:59.9999999
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Days since 0001-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
  // Counting years from 1 March puts the leap day last, so month lengths follow one formula. An
  // era is 400 years, or 146097 days.
  std::int64_t z = days + 306;  // days since 0000-03-01
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the next civil year. Day 0 gives z 306, yoe 0, doy 306 and mp
  // 10, hence day 1, month 1 and year 0 + 1: 0001-01-01.
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}
}  // namespace

std::int64_t LocalDateTime::DayNumber() const { return ticks / DateBinary::kTicksPerDay; }
LocalDateTime LocalDateTime::Date() const { return {DayNumber() * DateBinary::kTicksPerDay}; }
LocalDateTime LocalDateTime::AddDays(int days) const { return {ticks + days * DateBinary::kTicksPerDay}; }
int LocalDateTime::Year() const {
  int y, m, d;
  CivilFromDays(DayNumber(), y, m, d);
  return y;
}
int LocalDateTime::Month() const {
  int y, m, d;
  CivilFromDays(DayNumber(), y, m, d);
  return m;
}
int LocalDateTime::Day() const {
  int y, m, d;
  CivilFromDays(DayNumber(), y, m, d);
  return d;
}

std::int64_t DateBinary::UtcTicks(TimePoint t) {
  auto units =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(t.time_since_epoch());
  // One second after the epoch gives 621355968010000000.
  return kUnixEpochTicks + units.count();
}

TimePoint DateBinary::FromUtcTicks(std::int64_t ticks) {
  // The clock holds about 292 years either side of 1970; a date outside that is taken at its edge.
  constexpr std::int64_t kSpan = std::numeric_limits<std::int64_t>::max() / 100 - 1;
  ticks = std::clamp(ticks, kUnixEpochTicks - kSpan, kUnixEpochTicks + kSpan);
  auto units = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks - kUnixEpochTicks);
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(units));
}

std::int64_t DateBinary::UtcOffsetSeconds(TimePoint t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  // A time that cannot be converted counts as UTC.
  if (!localtime_r(&secs, &local)) return 0;
  return local.tm_gmtoff;
}

std::int64_t DateBinary::ToBinary(TimePoint t) {
  std::int64_t ticks = UtcTicks(t);
  if (ticks < 0) ticks += kLocalFlag;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kKindLocal);
}

std::int64_t DateBinary::ToBinary(const LocalDateTime& local) {
  // The instant whose local time is `local`: the offset is that of the instant, found in two steps
  // (the offset of the guess, then of the corrected guess) so that daylight-saving days come out right.
  std::int64_t guess = local.ticks - UtcOffsetSeconds(FromUtcTicks(local.ticks)) * kTicksPerSecond;
  // Say a zone goes from +2 to +3 at 01:00 UTC. For local 02:30 that day the first offset, read at
  // 02:30 UTC, is +3 and gives 23:30 the day before; the offset there is +2, which gives the right
  // 00:30 UTC.
  std::int64_t utc = local.ticks - UtcOffsetSeconds(FromUtcTicks(guess)) * kTicksPerSecond;
  // A local time in the first hours of year 1 falls below zero in UTC when the offset is positive:
  // midnight at +3 hours is -108000000000 ticks. Adding 2^62 keeps bit 62 clear for the kind.
  if (utc < 0) utc += kLocalFlag;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kKindLocal);
}

LocalDateTime DateBinary::ToLocal(std::int64_t binary) {
  if ((static_cast<std::uint64_t>(binary) & kKindLocal) == 0) return {binary & kTicksMask};
  std::int64_t ticks = binary & kTicksMask;
  if (ticks > kMaxTicks - kTicksPerDay) ticks -= kLocalFlag;
  std::int64_t local = ticks + UtcOffsetSeconds(FromUtcTicks(ticks)) * kTicksPerSecond;
  // The offset can push a time past either end of the calendar, so the result is held within it.
  if (local < 0) local = 0;
  if (local > kMaxTicks) local = kMaxTicks;
  return {local};
}

LocalDateTime DateBinary::Local(TimePoint t) { return ToLocal(ToBinary(t)); }

std::int64_t DateBinary::ToUtcTicks(std::int64_t binary) {
  if ((static_cast<std::uint64_t>(binary) & kKindLocal) == 0) {
    // Plain ticks: a local time without a zone; taken as local.
    std::int64_t local = binary & kTicksMask;
    // The same two-step search for the offset as in ToBinary.
    std::int64_t guess = local - UtcOffsetSeconds(FromUtcTicks(local)) * kTicksPerSecond;
    return local - UtcOffsetSeconds(FromUtcTicks(guess)) * kTicksPerSecond;
  }
  std::int64_t ticks = binary & kTicksMask;
  if (ticks > kMaxTicks - kTicksPerDay) ticks -= kLocalFlag;
  return ticks;
}

TimePoint DateBinary::ToTimePoint(std::int64_t binary) { return FromUtcTicks(ToUtcTicks(binary)); }

double DateBinary::MinutesBetween(std::int64_t fromBinary, TimePoint to) {
  // Both ends are UTC ticks, so a daylight-saving change between them does not count. The
  // subtraction is done in integers first: half an hour is 18000000000 ticks, divided by 600000000
  // gives 30.
  return static_cast<double>(UtcTicks(to) - ToUtcTicks(fromBinary)) / (60.0 * kTicksPerSecond);
}

bool DateBinary::IsValid(std::int64_t binary) {
  std::uint64_t bits = static_cast<std::uint64_t>(binary);
  if ((bits & kKindLocal) && (bits & (std::uint64_t(1) << 62))) return false;  // both kind bits: not a date
  std::int64_t ticks = binary & kTicksMask;
  if (bits & kKindLocal) {
    if (ticks > kMaxTicks - kTicksPerDay) ticks -= kLocalFlag;
    return ticks >= -kTicksPerDay && ticks <= kMaxTicks + kTicksPerDay;
  }
  if (bits & (std::uint64_t(1) << 62)) return false;  // UTC kind is never written
  // Zero passes, so a date field still at the record's default counts as valid.
  return ticks >= 0 && ticks <= kMaxTicks;
}

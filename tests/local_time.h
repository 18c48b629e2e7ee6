#pragma once
// A moment of local time from its fields (the month from 1), for tests that set the clock.
#include <chrono>
#include <ctime>

inline std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute = 0,
                                                       int second = 0) {
  std::tm t{};
  t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
  t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

#pragma once
// playtest's commands on the player record: `record JSON` (before start), `expect record FIELD OP VALUE`
// and `print record`. They know the game's record, so they live beside the tool, not in its library.
#include <string>

#include "tools/playtest/driver.h"

namespace playtest {

// Adds the three commands to the command table (safe to call again).
void AddRecordCommands();

// The record as one line of JSON: the live manager's, or else the save file's in the run's data folder.
// Fails when there is neither.
std::string RecordJson(Driver& driver);
// The save file's record as one line of JSON, whatever the live record holds: what a kill would leave.
std::string SavedRecordJson(Driver& driver);
// Before start: writes a save file into the run's data folder, a new record with `fields` (a JSON
// object) replaced. Fails on bad JSON or a key that the record does not have.
void WriteRecord(Driver& driver, const std::string& fields);
// Checks `field` (a key, or a path such as "playerFoods.0.count") against `value` with `op`.
void ExpectRecord(Driver& driver, const std::string& field, const std::string& op, const std::string& value);

}  // namespace playtest

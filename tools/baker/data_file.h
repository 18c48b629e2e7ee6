#pragma once
// Copies a data table or language file into the baked tree once it has been checked.
#include <filesystem>

namespace baker {

// A .json file must parse as JSON and an .xml file as XML (the error names the file and the place);
// anything else is copied as it is.
void CheckData(const std::filesystem::path& source);
void BakeData(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace baker

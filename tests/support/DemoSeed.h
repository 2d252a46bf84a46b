#pragma once
// A test database seeded as the demo seeds its own: the seed files the demo
// scenario lists, in its order, or only the ones named.

#include <string>
#include <vector>

// False with the reason in error when a file is missing or a statement fails.
bool SeedDemoDatabase(const std::string& path, std::string& error, const std::vector<std::string>& names = {});

#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace server {

// Whether `command` names an admin subcommand.
bool IsAdminCommand(const std::string& command);

// Why add-code refuses to store `code` with `rewards`, "" when it stores it: the code must not be
// empty, and the list must be one the game grants whole (GiftCodeFault) by the item table of the
// tables folder `tables`. Throws std::runtime_error when that table cannot be read.
std::string AddCodeFault(const std::string& code, const std::string& rewards, const std::filesystem::path& tables);

// Runs one admin subcommand on the server database (args[0] is the subcommand):
//   add-code --db FILE [--tables DIR] CODE REWARDS
//                                            add or replace a gift code ("type&id&count$..."), only
//                                            one the game grants whole by the item table of DIR
//                                            (default: the game's tables folder)
//   set-vip --db FILE OPEN_ID V1 V2 V3 V4 V5 set an account's five entitlements
//   set-version --db FILE N                  set the newest version number
//   add-support-code --db FILE CODE          add a support code for debug uploads
//   list-uploads --db FILE                   list stored debug uploads
// Answers the exit status; messages go to `out` and errors to `err`.
int RunAdmin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace server

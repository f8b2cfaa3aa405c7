/*
 * Runs the server's maintenance subcommands against a database file. A static table gives each
 * command its operand count and usage line; RunAdmin looks the first argument up there, separates
 * options from operands, checks the count and then branches on the name. Gift codes pass through
 * AddCodeFault, which judges the rewards with the item table before anything is stored. The exit
 * status is 0 on success, 2 for a refused command line or operand, and 1 when an exception ends
 * the command.
 */
#include "server/Admin.h"

#include <exception>
#include <map>
#include <optional>

#include "server/Form.h"
#include "server/GameServer.h"
#include "server/ItemTable.h"
#include "server/ServerDb.h"

namespace server {

namespace {

struct Command {
    const char* name;
    // Exact number of arguments left once the options and their values are taken out.
    std::size_t operands;
    const char* usage;
};

// A new row also needs its own branch in RunAdmin, whose final else treats whatever name is left
// as list-uploads.
constexpr Command kCommands[] = {
    {"add-code", 2, "add-code --db FILE [--tables DIR] CODE REWARDS"},
    {"set-vip", 6, "set-vip --db FILE OPEN_ID V1 V2 V3 V4 V5"},
    {"set-version", 1, "set-version --db FILE N"},
    {"add-support-code", 1, "add-support-code --db FILE CODE"},
    {"list-uploads", 0, "list-uploads --db FILE"},
};

const Command* Find(const std::string& name) {
    for (const auto& c : kCommands) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

}  // namespace

bool IsAdminCommand(const std::string& command) { return Find(command) != nullptr; }

std::string AddCodeFault(const std::string& code, const std::string& rewards, const std::filesystem::path& tables) {
    if (code.empty()) return "the gift code must not be empty";
    const std::map<int, int> itemTypes = ReadItemTypes(tables);
    // An id absent from the table yields nullopt rather than a made-up type, leaving the verdict
    // to GiftCodeFault.
    const std::string fault = GiftCodeFault(rewards, [&itemTypes](int itemId) -> std::optional<int> {
        const auto it = itemTypes.find(itemId);
        return it == itemTypes.end() ? std::nullopt : std::optional<int>(it->second);
    });
    return fault.empty() ? fault : "rewards " + fault;
}

int RunAdmin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Command* cmd = args.empty() ? nullptr : Find(args[0]);
    if (!cmd) {
        err << "unknown admin command\n";
        return 2;
    }
    std::string db;
    std::string tables;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // An option given last has no value and falls through to the operands: for "set-version
        // --db" that leaves db empty, so the usage line is printed. Outside add-code, --tables
        // counts as an operand as well.
        if (args[i] == "--db" && i + 1 < args.size()) {
            db = args[++i];
        } else if (args[i] == "--tables" && i + 1 < args.size() && std::string(cmd->name) == "add-code") {
            tables = args[++i];
        } else {
            operands.push_back(args[i]);
        }
    }
    if (db.empty() || operands.size() != cmd->operands) {
        err << "usage: jh_server " << cmd->usage << "\n";
        return 2;
    }
    try {
        const std::string name = cmd->name;
        if (name == "add-code") {
            // Judged before the database is opened: a refused code leaves no trace.
            const std::string fault =
                AddCodeFault(operands[0], operands[1], tables.empty() ? DefaultTablesFolder() : std::filesystem::path(tables));
            if (!fault.empty()) {
                err << fault << "\nrewards are entries \"type&id&count\" joined by \"$\": type 0 an entitlement 1 to 5, "
                       "1 a stackable item of the item table (at most 9999), 2 silver, 3 ingots, 4 reputation, "
                       "5 experience; every count at least 1\n";
                return 2;
            }
        }
        ServerDb store(db);
        if (name == "add-code") {
            store.AddGiftCode(operands[0], operands[1]);
            out << "gift code " << operands[0] << " = " << operands[1] << "\n";
        } else if (name == "set-vip") {
            // Filled completely before SetEntitlements runs, so a bad fifth value changes none of
            // them. operands[0] is the account, hence the i + 1.
            Entitlements e;
            for (int i = 0; i < 5; ++i) {
                if (!IsDecimalInt(operands[i + 1])) {
                    err << "entitlements must be integers\n";
                    return 2;
                }
                // Cannot throw: IsDecimalInt has already proved that the text fits 32 bits.
                e.v[i] = std::stoi(operands[i + 1]);
            }
            store.SetEntitlements(operands[0], e);
            out << "entitlements of " << operands[0] << " set\n";
        } else if (name == "set-version") {
            if (!IsDecimalInt(operands[0])) {
                err << "the version must be an integer\n";
                return 2;
            }
            store.SetVersionCode(std::stoi(operands[0]));
            out << "version " << operands[0] << "\n";
        } else if (name == "add-support-code") {
            if (operands[0].empty()) {
                err << "the support code must not be empty\n";
                return 2;
            }
            store.AddSupportCode(operands[0]);
            out << "support code " << operands[0] << " added\n";
        } else {
            for (const auto& u : store.ListUploads()) {
                out << u.id << "\t" << u.openId << "\t" << u.code << "\t" << u.uploadedAt << "\t" << u.size
                    << " bytes\n";
            }
        }
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 1;
    }
}

}  // namespace server

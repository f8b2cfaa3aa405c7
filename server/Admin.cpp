#include "server/Admin.h"

#include <exception>

#include "server/Form.h"
#include "server/GameServer.h"
#include "server/ServerDb.h"

namespace server {

namespace {

struct Command {
    const char* name;
    std::size_t operands;
    const char* usage;
};

constexpr Command kCommands[] = {
    {"add-code", 2, "add-code --db FILE CODE REWARDS"},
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

int RunAdmin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Command* cmd = args.empty() ? nullptr : Find(args[0]);
    if (!cmd) {
        err << "unknown admin command\n";
        return 2;
    }
    std::string db;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--db" && i + 1 < args.size()) {
            db = args[++i];
        } else {
            operands.push_back(args[i]);
        }
    }
    if (db.empty() || operands.size() != cmd->operands) {
        err << "usage: jh_server " << cmd->usage << "\n";
        return 2;
    }
    try {
        ServerDb store(db);
        const std::string name = cmd->name;
        if (name == "add-code") {
            if (operands[0].empty() || !IsValidRewardList(operands[1])) {
                err << "rewards must be entries \"type&id&count\" of integers, each count at least 1, separated by \"$\"\n";
                return 2;
            }
            store.AddGiftCode(operands[0], operands[1]);
            out << "gift code " << operands[0] << " = " << operands[1] << "\n";
        } else if (name == "set-vip") {
            Entitlements e;
            for (int i = 0; i < 5; ++i) {
                if (!IsDecimalInt(operands[i + 1])) {
                    err << "entitlements must be integers\n";
                    return 2;
                }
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

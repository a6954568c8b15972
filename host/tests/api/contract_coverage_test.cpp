// How much of the contract the host serves: every operation of xtapi/operations.def and
// xtapi/components.def that no area registers, listed with its count. A plug-in that calls one of them
// reaches the host's trap, so a new plug-in's author reads this list first. It never fails on a
// nonzero count; CI prints it. Then the operations the host registers with a body that does nothing or
// answers a constant: each must be in the table below with the reason a constant is its honest answer,
// so that a stand-in written to get a plug-in going is not taken for the host's work.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "host/api/operation_areas.h"
#include "xtapi/components.h"
#include "xtapi/operations.h"

namespace host_tests {
namespace {

struct ComponentOperation {
    xt::FourLetterCode component;
    int32_t reference;
    size_t slot;
    const char* name;
};

constexpr ComponentOperation kComponentOperations[] = {
#define XT_COMPONENT_OP(code, ref, byteOffset, Name, Ret, Params) {code, ref, (byteOffset) / 4, #Name},
#include "xtapi/components.def"
#undef XT_COMPONENT_OP
};

TEST(ContractCoverage, ListsEveryOperationTheHostDoesNotRegister)
{
    host::api::OperationRegistry registry;
    host::api::registerAllOperations(registry);

    std::vector<std::string> missing;
    for (const xt::OperationInfo& operation : xt::kOperations) {
        if (!registry.entry(operation.number))
            missing.push_back(std::to_string(operation.number) + " " + operation.name);
    }
    for (const ComponentOperation& operation : kComponentOperations) {
        if (!registry.componentEntry({operation.component, operation.reference, operation.slot}))
            missing.push_back(std::string("component ") + operation.name);
    }

    const size_t contract = std::size(xt::kOperations) + std::size(kComponentOperations);
    std::cout << "The host does not register " << missing.size() << " of the contract's " << contract
              << " operations" << (missing.empty() ? "." : ":") << "\n";
    for (const std::string& line : missing)
        std::cout << "  " << line << "\n";
    RecordProperty("unregistered", static_cast<int>(missing.size()));
    EXPECT_GT(registry.size(), 0u) << "no area registered anything";
}

/// The registered operations whose host body is empty or answers a constant, and why that is right.
struct ConstantBody {
    const char* operation;
    const char* why;
};

constexpr ConstantBody kConstantBodies[] = {
    {"GetDocumentValue464", "a stand-in: its callers only check that it succeeds"},
    {"HostResult3184", "a sink for a result nobody reads"},
    {"HostResult3186", "a sink for a result nobody reads"},
    {"StoryMode1375", "the host composes on demand and keeps no story mode"},
    {"StoryOp1376", "redrawing a story's boxes: the host composes on demand"},
    {"StyleSheetOp3398", "releases a style sheet table, which this host never hands out as memory"},
    {"ToolboxOp2165", "a tool's set-up needs nothing more in this host"},
    {"ToolboxOp2844", "a stand-in: its callers only check that it succeeds"},
    {"XpsOp2247", "print preparation of a buffer: the host prints nothing itself"},
};

struct RegisteredBody {
    std::string operation;
    std::string file;
};

std::vector<std::string> linesOf(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string trimmed(std::string text)
{
    const size_t comment = text.find("//");
    if (comment != std::string::npos)
        text.erase(comment);
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// True for a body of statements that does nothing or answers a constant: no statement, or parameters
/// marked unused and one `return` of a literal or a named constant.
bool isConstantBody(const std::vector<std::string>& statements)
{
    static const std::regex unused(R"(\(void\)\w+;)");
    static const std::regex constant(
        R"(return (-?\d+|0x[0-9a-fA-F]+|nullptr|true|false|\{\}|([A-Za-z_]\w*::)*k[A-Z]\w*|static_cast<[\w:]+>\((-?\d+|([A-Za-z_]\w*::)*k[A-Z]\w*)\));)");
    std::vector<std::string> left;
    for (const std::string& statement : statements) {
        if (!statement.empty() && !std::regex_match(statement, unused))
            left.push_back(statement);
    }
    return left.empty() || (left.size() == 1 && std::regex_match(left[0], constant));
}

/// The operations a file of host/api registers (registry.add<xt::op::Name, &function...>) whose
/// function, defined in the same file, has a constant body.
std::vector<RegisteredBody> constantBodiesIn(const std::filesystem::path& file)
{
    const std::vector<std::string> lines = linesOf(file);
    std::map<std::string, std::string> operationOf;
    static const std::regex registration(R"(add<xt::op::(\w+),\s*&(\w+))");
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, registration))
            operationOf[match[2]] = match[1];
    }
    static const std::regex oneLine(R"(^[A-Za-z][\w:*<> ]*\b(\w+)\(.*\) *\{(.*)\}$)");
    static const std::regex head(R"(^[A-Za-z][\w:*<> ]*\b(\w+)\(.*\)$)");
    std::vector<RegisteredBody> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        std::vector<std::string> statements;
        if (std::regex_match(lines[i], match, oneLine)) {
            statements.push_back(trimmed(match[2]));
        } else if (std::regex_match(lines[i], match, head) && i + 1 < lines.size() && lines[i + 1] == "{") {
            size_t end = i + 2;
            for (; end < lines.size() && lines[end] != "}"; ++end)
                statements.push_back(trimmed(lines[end]));
        } else {
            continue;
        }
        const auto operation = operationOf.find(match[1]);
        if (operation != operationOf.end() && isConstantBody(statements))
            found.push_back({operation->second, file.filename().string()});
    }
    return found;
}

TEST(ContractCoverage, EveryConstantHostBodyIsListedWithItsReason)
{
    std::vector<RegisteredBody> bodies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(XT_HOST_API_DIR)) {
        if (entry.path().extension() == ".cpp") {
            for (RegisteredBody& body : constantBodiesIn(entry.path()))
                bodies.push_back(std::move(body));
        }
    }
    std::sort(bodies.begin(), bodies.end(), [](const auto& a, const auto& b) { return a.operation < b.operation; });

    std::cout << "The host answers " << bodies.size() << " operations with an empty or constant body:\n";
    for (const RegisteredBody& body : bodies) {
        const auto listed = std::find_if(std::begin(kConstantBodies), std::end(kConstantBodies),
            [&](const ConstantBody& known) { return body.operation == known.operation; });
        std::cout << "  " << body.operation << " (" << body.file << ")"
                  << (listed != std::end(kConstantBodies) ? std::string(": ") + listed->why : "") << "\n";
        EXPECT_NE(listed, std::end(kConstantBodies))
            << body.operation << " in host/api/" << body.file
            << " does nothing or answers a constant: implement it, or list it here with the reason";
    }
    for (const ConstantBody& known : kConstantBodies) {
        const bool stillConstant = std::any_of(bodies.begin(), bodies.end(),
            [&](const RegisteredBody& body) { return body.operation == known.operation; });
        EXPECT_TRUE(stillConstant) << known.operation << " has a body of its own now: take it off the table";
    }
}

} // namespace
} // namespace host_tests

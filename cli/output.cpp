/*
 * Turns the program's text into what a terminal gets: "\r\n" line ends become "\n", error messages
 * go to stderr as whole lines and yield the exit status, and output passes through the chosen
 * script's conversion before stdout. A command calls OutputScript first and hands its result to
 * WriteOut.
 */
#include "cli/output.h"

#include <cstdio>

#include <CLI/CLI.hpp>

std::string UnixLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

int ErrorExit(int status, const std::string& message) {
    std::string lines = UnixLines(message);
    if (lines.empty() || lines.back() != '\n') lines += '\n';
    std::fputs(lines.c_str(), stderr);
    return status;
}

int UsageExit(const char* usage) { return ErrorExit(2, std::string("用法：marivo-cli ") + usage); }

void AddScriptOption(CLI::App& command, std::string& name) {
    command.add_option("--script", name, "输出用简体（hans，默认）、繁體（台灣，hant-tw）或繁體（香港，hant-hk）")
        ->type_name("hans|hant-tw|hant-hk")
        ->check(CLI::IsMember({"hans", "hant-tw", "hant-hk"}).description(""));
}

std::optional<script::Script> OutputScript(const std::string& name) {
    const script::Script chosen = script::FromName(name).value_or(script::Script::Hans);
    std::string error;
    if (script::Ready(chosen, &error)) return chosen;
    ErrorExit(2, error);
    return std::nullopt;
}

void WriteOut(const std::string& text, script::Script script) {
    const std::string shown = script::Convert(text, script);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
}

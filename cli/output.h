// What marivo-cli writes for a terminal: text with "\n" line ends, and
// error messages on stderr as whole lines.
#pragma once

#include <optional>
#include <string>

#include "engine/script/display_script.h"

namespace CLI {
class App;
}

// The text with its "\r\n" line ends (the engine's and the windows') as "\n".
std::string UnixLines(const std::string& text);

// Writes the message on stderr with "\n" line ends, its last line ended.
// Returns the exit status.
int ErrorExit(int status, const std::string& message);

// "用法：marivo-cli <usage>" on stderr; exit status 2 (invalid input).
int UsageExit(const char* usage);

// --script hans|hant-tw|hant-hk: the script of a command's Chinese output
// (default 简体, whatever the settings say, so that scripts reading the
// output see the same text everywhere).
void AddScriptOption(CLI::App& command, std::string& name);
// The script named by --script; nullopt, with the message written, when its
// conversion cannot be loaded.
std::optional<script::Script> OutputScript(const std::string& name);
// Writes the program's (simplified) text to stdout in the script.
void WriteOut(const std::string& text, script::Script script);

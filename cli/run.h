#pragma once
// The command line of karvolint-cli and of its painter karvolint-cli-render: each parses its
// arguments against the commands registered in it and runs the one named.

namespace karvolint::cli {

// Parses the arguments, runs the command and answers the exit status: 0 when it succeeded, 1 when
// it failed, 2 for arguments it could not parse. Failures are one line on stderr.
int RunCommandLine(int argc, char** argv);

}  // namespace karvolint::cli

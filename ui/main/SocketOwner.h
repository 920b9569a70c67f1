#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

// The user whose process made the listening Unix socket bound to `name` in Linux's abstract
// namespace (given without its leading NUL byte), as the kernel's socket diagnostics tell it
// without connecting to the socket; nothing when no such socket listens or the kernel cannot say.
std::optional<uid_t> listeningSocketOwner(const std::string& name);

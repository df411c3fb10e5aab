// Credentials in the desktop's keyring, through libsecret.
#pragma once

#include <memory>
#include <string>

#include "platform/credentials.h"

namespace zubbly {

// `profile` keeps apart the secrets of two saved games of one user. Where no keyring answers, the
// secrets last for the run only.
std::unique_ptr<Credentials> makeKeyring(std::string profile);

}  // namespace zubbly

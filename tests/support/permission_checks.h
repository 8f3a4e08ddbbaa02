// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tests of unreadable files and read-only folders need the kernel's permission checks, which
// root passes by its capabilities. While a PermissionChecksOn lives, the process runs without
// the capabilities that bypass them; they come back when it ends.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace varneth::testing {

class PermissionChecksOn {
 public:
  PermissionChecksOn() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH) | Bit(CAP_FOWNER));
    syscall(SYS_capset, &header_, reduced);
  }
  ~PermissionChecksOn() { syscall(SYS_capset, &header_, saved_); }
  PermissionChecksOn(const PermissionChecksOn&) = delete;
  PermissionChecksOn& operator=(const PermissionChecksOn&) = delete;

 private:
  static unsigned Bit(int capability) { return 1u << capability; }
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

}  // namespace varneth::testing

# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One INTERFACE target that every target links: standard, warnings, floating point, Qt strictness.
add_library(varneth_options INTERFACE)
target_compile_features(varneth_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(varneth_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wold-style-cast
  -Woverloaded-virtual -Wnon-virtual-dtor
  # Every double operation is rounded on its own: no fused multiply-add, no fast math.
  -ffp-contract=off -fno-fast-math)
target_compile_definitions(varneth_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_CONTEXTLESS_CONNECT
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_STRICT_ITERATORS)
option(VARNETH_WERROR "Treat warnings as errors" OFF)
if(VARNETH_WERROR)
  target_compile_options(varneth_options INTERFACE -Werror)
endif()
option(VARNETH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VARNETH_SANITIZE)
  target_compile_options(varneth_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(varneth_options INTERFACE -fsanitize=address,undefined)
endif()

// varneth-script: drives a headless planner from lines on standard input.
//   varneth-script [--compact] < script

#include <iostream>
#include <string>

#include <QDir>

#include "sheet/form1.h"
#include "tools/varneth-script/driver.h"

int main(int argc, char** argv) {
  using varneth::sheet::Edition;
  Edition edition = Edition::Full;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--compact") {
      edition = Edition::Compact;
    } else {
      std::cerr << "error: unknown argument " << arg << "\nusage: varneth-script [--compact]\n";
      return 2;
    }
  }
  std::ios::sync_with_stdio(false);
  varneth::sheet::Form1 form(edition, QDir::currentPath().toStdString());
  varneth::script::Driver driver(form, std::cout);
  form.Load();
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto error = driver.Run(line)) {
      std::cout.flush();
      std::cerr << "error: " << error->reason << '\n';
      return 2;
    }
  }
  return 0;
}

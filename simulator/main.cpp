// atrium-sim: the phone that the home screen runs on, in a desktop window or from a script.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "simulator/simulator_run.h"

int main(int argc, char** argv) {
  int status = 0;
  const std::optional<simulator::Options> options = simulator::ParseOptions(argc, argv, &status);
  if (!options) {
    return status;
  }
  return simulator::RunSimulator(*options);
}

// SPDX-License-Identifier: MIT
// councils CONNECTION: on a database made with the schema, inserts a
// council through Quorvel.classConselho (created by name from the class
// registry) and reads it back through the same object.
#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/automation/convert.h"
#include "platform/automation/error.h"
#include "platform/com/client.h"

using automation::Variant;

int main(int argc, char** argv) {
  // Any argument count other than exactly one connection string ends with status 2 before anything
  // is opened.
  if (argc != 2) {
    std::cerr << "usage: councils CONNECTION\n";
    return 2;
  }
  try {
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(argv[1]);
    // The open connection is wrapped once as an object Variant, and that same Variant is the first
    // argument of both calls.
    const Variant ConnRH{std::shared_ptr<automation::Object>(connection)};

    auto conselho = com::CreateObject("Quorvel.classConselho");
    // inc[1] starts empty and is read back as an error text: anything left in it counts as a
    // failure. inc[4] starts empty and is read afterwards as the new council's key.
    std::vector<Variant> inc{ConnRH,
                             Variant(""),
                             Variant("outside"),
                             Variant("pc1"),
                             Variant(),
                             Variant("CRO"),
                             Variant("Conselho Regional de Odontologia")};
    com::CallResult r = conselho->Invoke("IncConselho", inc);
    // A call fails either as a failed CallResult or by leaving text in its error slot, so both are
    // printed on the same line.
    if (r.failed() || !automation::CStr(inc[1]).empty()) {
      std::cerr << "IncConselho: " << r.error.description << automation::CStr(inc[1]) << "\n";
      return 1;
    }
    // The key written into inc[4] by IncConselho selects the council. bus[3] and bus[4] are read
    // back as its sigla and name.
    std::vector<Variant> bus{ConnRH, Variant(""), inc[4], Variant(""), Variant("")};
    r = conselho->Invoke("BusConselho", bus);
    if (r.failed() || !automation::CStr(bus[1]).empty()) {
      std::cerr << "BusConselho: " << r.error.description << automation::CStr(bus[1]) << "\n";
      return 1;
    }
    std::cout << "key=" << automation::CLng(inc[4]) << " sigla=" << automation::CStr(bus[3])
              << " nome=" << automation::CStr(bus[4]) << "\n";
    connection->Close();
  } catch (const automation::Error& e) {
    std::cerr << "error " << e.number() << ": " << e.description() << "\n";
    return 1;
  }
  return 0;
}

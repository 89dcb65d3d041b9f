// Whether every object a configuration declares reaches the output folder:
// each MESSAGE as an access macro of can_com_api.h (whole, or as its
// pieces NAME_1, NAME_2...) and as a signal of can_com.dbc, each IPDU and
// CANNODE in can_com.dbc, each CANNODE as its macro of can_com_def.h, and
// no more than one of the objects the tables hold once (CANDRV, CANCOM,
// CANNM, CANCOMMON). A file that the run did not write is not looked at,
// so the check fits a run of any set of modules. An object that a warning
// of the run names is not missing: the warning said so.
#ifndef NIRA_TESTS_SUPPORT_CARRIED_OBJECTS_H
#define NIRA_TESTS_SUPPORT_CARRIED_OBJECTS_H

#include <string>
#include <vector>

namespace nira_test {

struct declared_object {
  std::string type;  // MESSAGE, IPDU, CANNODE, CANDRV...
  std::string name;
  int line = 0;
};

// The objects declared in an OIL text (`TYPE NAME {` outside comments), in
// order, wherever they stand: objects of a second CPU section count too.
std::vector<declared_object> declared_objects(const std::string& oil_text);

// One line per declared object of `oil_text` that the files of
// `output_dir` do not carry and no warning line of `diagnostics` names,
// such as "MESSAGE SPEED (line 12): no access macro in can_com_api.h".
std::vector<std::string> uncarried_objects(const std::string& oil_text, const std::string& output_dir,
                                           const std::string& diagnostics);

}  // namespace nira_test

#endif

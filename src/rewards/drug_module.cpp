#include "rewards/drug_module.h"

namespace modules::drug {

void DrugModule::init() { createModelAndService(); }

}  // namespace modules::drug

// Stands in for the calls that need the data manager, until that can be linked.

#include "battle/model/model_handler_impl.h"

namespace Ostrevan {

[[gnu::weak]] bool Ingame::Model::ModelHandlerImpl::ReportMimic(bool, const ResultResponse&) {
    return false;
}

[[gnu::weak]] bool Ingame::Model::ModelHandlerImpl::ReportResult(bool, ResultResponse) {
    return false;
}

}  // namespace Ostrevan

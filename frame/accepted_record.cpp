#include "frame/accepted_record.h"

#include <cstring>
#include <vector>

namespace {

void* open_record = nullptr;
std::vector<unsigned char> accepted;
bool refused = false;

}  // namespace

void BeginAcceptedRecord(void* record, std::size_t size) {
  open_record = record;
  refused = false;
  const unsigned char* bytes = static_cast<const unsigned char*>(record);
  if (record) accepted.assign(bytes, bytes + size);
  else accepted.clear();
}

void NoteRecordOutcome(bool ok) {
  if (!open_record) return;
  if (ok) {
    std::memcpy(accepted.data(), open_record, accepted.size());
    refused = false;
  } else {
    refused = true;
  }
}

const void* AcceptedRecordToSave() {
  if (!open_record) return nullptr;
  if (refused) {
    std::memcpy(open_record, accepted.data(), accepted.size());
    refused = false;
  }
  return open_record;
}

void EndAcceptedRecord() {
  open_record = nullptr;
  accepted.clear();
  refused = false;
}

// IPDU: one CAN frame this node sends or receives, with the layout of the
// messages it carries. Its values give its row of can_com_table.c, its
// layout the bit-field structure and access macros of can_com_api.h
// (com_records.h). Sent and received IPDUs are numbered separately; the
// number is the index of the IPDU's buffer and of its row in the send or
// receive table.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_OIL_IPDU_H
#define VEDRIN_OSEK_INDIRECTNM_COM_OIL_IPDU_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "vedrin/osek/indirectnm_com/frame_layout.h"
#include "vedrin/osek/indirectnm_com/initial_frame.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

class oil_ipdu : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "IPDU";
  static constexpr char reference_keyword[] = "IPDU_TYPE";

  // A reference to it is required while the module is selected.
  static constexpr const char* required_with[] = {communication_option, whole_middleware_option};

  void parse(const syntax::tree_array& clause) override;

  // The network messages naming this IPDU, in ascending bit position, each
  // with the first message naming it. Reports an IPDU or network message
  // that nothing names and a message of the wrong direction.
  frame_layout collect_layout() const;
  // collect_layout, worked out at the first call and kept: the checks, the
  // records and the CAN database all read it. A layout that reports a
  // fault ends the run, so a kept one has passed.
  const frame_layout& layout() const;
  // The notes for a fault the frame builders find in that layout: where the
  // network messages concerned are declared and which bits they take.
  // REQUIRES: the IPDU outlives the answer.
  frame_fault_notes layout_fault_notes() const;

  // The frame's byte count, the DLC: SIZEINBITS divided by 8, rounded up.
  std::uint32_t byte_count() const;

  bool received() const { return received_; }
  bool data_id_format() const { return data_id_format_; }
  std::uint32_t can_id() const { return can_id_; }
  std::uint32_t data_id() const { return data_id_; }
  std::uint32_t size_in_bits() const { return size_in_bits_; }
  // Sent IPDUs: the index of transmission_mode_index, the period and offset
  // of the periodic modes (0 otherwise).
  std::uint32_t transmission_mode() const { return transmission_mode_; }
  std::uint32_t time_period() const { return time_period_; }
  std::uint32_t time_offset() const { return time_offset_; }
  std::uint32_t timeout() const { return timeout_; }
  // Received IPDUs only; 0 for sent ones.
  std::uint32_t first_timeout() const { return first_timeout_; }
  // Sent IPDUs of an event mode: USESNDINTERVAL.
  bool use_send_interval() const { return use_send_interval_; }
  // Received IPDUs: DLCSIZEOVER and DLCSIZEUNDER (size_handling_index); 0
  // for sent ones.
  std::uint32_t size_over() const { return size_over_; }
  std::uint32_t size_under() const { return size_under_; }
  // IPDUPROPERTY is RECEIVED. received() is true for any value but SENT;
  // the two differ only for a value of a definition file of one's own.
  bool property_received() const { return property_received_; }

 private:
  void parse_sent(const std::string& property);
  void parse_received(const std::string& property);

  bool received_ = false;
  bool property_received_ = false;
  std::uint32_t size_in_bits_ = 0;
  std::uint32_t transmission_mode_ = 0;
  bool use_send_interval_ = false;
  std::uint32_t time_period_ = 0;
  std::uint32_t time_offset_ = 0;
  std::uint32_t timeout_ = 0;
  std::uint32_t first_timeout_ = 0;
  std::uint32_t size_over_ = 0;
  std::uint32_t size_under_ = 0;
  bool data_id_format_ = false;
  std::uint32_t can_id_ = 0;
  std::uint32_t data_id_ = 0;
  mutable frame_layout layout_;
  mutable bool layout_made_ = false;
};

// TRANSMISSIONMODE: DIRECT 0, PERIODIC 1, MIXED 2, MIXEDEXT 3, other 4.
std::uint32_t transmission_mode_index(const std::string& mode);
// Whether a transmission mode sends periodically (PERIODIC, MIXED,
// MIXEDEXT: the modes with a TIMEPERIOD) or on a change of the data
// (DIRECT, MIXED, MIXEDEXT).
bool is_periodic_mode(std::uint32_t mode);
bool is_event_mode(std::uint32_t mode);
// DLCSIZEOVER/DLCSIZEUNDER: GETDATA8BYTE 0, GETDATAAND0 1, GETDATAONLY 2,
// GETDATACANCEL 3, other 0.
std::uint32_t size_handling_index(const std::string& handling);
// The C constants of the table rows (views of literals, which the rows
// copy); indexes without one give "".
std::string_view send_mode_text(std::uint32_t mode);
std::string_view size_over_text(std::uint32_t handling);
std::string_view size_under_text(std::uint32_t handling);

// The IPDU checker: CAN-ID and data-ID uniqueness, then the separate
// numbering of sent and received IPDUs.
void check_ipdus(const element_list& objects, const model_context& context);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif

/*
 * Builds large OIL texts in memory, line by line. whole_middleware_oil() gives one CPU with 255
 * nodes and 255 IPDUs, each IPDU with its network message and message. many_objects_oil() puts its
 * own implementation section in front and scales the number of IPDUs with its argument. The
 * numbers derive from the loop counter, so the same call gives the same text.
 */
#include "support/large_inputs.h"

#include <cstdio>
#include <string>

namespace nira_test {

namespace {

// printf into a string; every line here is far below the buffer.
template <typename... Args>
void add(std::string& text, const char* format, Args... args) {
  // snprintf() cuts a longer line at 255 characters without an error, so a format that grows needs
  // a larger buffer.
  char line[256];
  std::snprintf(line, sizeof line, format, args...);
  text += line;
}

}  // namespace

std::string whole_middleware_oil() {
  std::string t = "#include \"implementation.oil\"\nCPU big_ecu {\n";
  t += "  CANCOMMON common { MAINCYCLE = 10; COMUSERCVINT = FALSE; };\n";
  t += "  CANNODE node0 { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x400; }; DELTAINC = 2; DELTADEC = 1; };\n";
  // With node0 this makes 255 nodes. Ids run from 0x001 to 0x0FE, and DELTAINC cycles through 1 to
  // 8.
  for (int i = 1; i < 255; ++i) {
    add(t, "  CANNODE node%d { NODEID = %d; OWNNODE = FALSE { MAINUSECANID = 0x%03X; }; DELTAINC = %d; DELTADEC = 1; };\n",
        i, i, i, i % 8 + 1);
  }
  t += "  CANDRV driver {\n";
  // The same ids as the nodes above and the received IPDUs below use.
  for (int id = 1; id < 255; ++id) add(t, "    RCVCANID = 0x%03X;\n", id);
  t += "  };\n";
  t += "  CANNM nm { TERROR = 1000; TWAITBUSSLEEP = 1500; USEMONITOR = TOB { TOBTIME = 500; }; MYNODEID = 0; };\n";
  t += "  CANCOM com { SNDINTERVAL = 10; SNDSTOP = 1000; INITINTERVAL = 100; EVNTINTERVAL = 50; "
       "RCVQUEUENUM = 4; SNDQUEUENUM = 4; };\n";
  t += "  IPDU ipdu0 { SIZEINBITS = 64; IPDUPROPERTY = SENT { TIMEOUT = 50; TRANSMISSIONMODE = MIXED "
       "{ TIMEPERIOD = 100; TIMEOFFSET = 10; USESNDINTERVAL = TRUE; }; }; CANID = 0x400; "
       "MESSAGEFORMAT = DATA { DATAID = 1; }; };\n";
  t += "  NETWORKMESSAGE nmsg0 { IPDU = ipdu0; BITPOSITION = 8; };\n";
  t += "  MESSAGE msg0 { MESSAGEPROPERTY = SEND; MESSAGESIZE = 16; INITIALVALUE = 0x1234; NETWORKMESSAGE = nmsg0; };\n";
  for (int i = 1; i < 255; ++i) {
    // Even numbers get the DATA format with a data id, odd ones the plain CANID format.
    const bool data = i % 2 == 0;
    add(t, "  IPDU ipdu%d { SIZEINBITS = 64; IPDUPROPERTY = RECEIVED { TIMEOUT = %d; FIRSTTIMEOUT = 500; "
           "DLCSIZEOVER = GETDATA8BYTE; DLCSIZEUNDER = GETDATAAND0; }; CANID = 0x%03X; ",
        i, 100 + 10 * i, i);
    if (data) {
      add(t, "MESSAGEFORMAT = DATA { DATAID = %d; }; };\n", i);
    } else {
      t += "MESSAGEFORMAT = CANID; };\n";
    }
    // The message starts at bit 8 or 4 and is 8 to 47 bits long. The furthest end is bit 54 for
    // even numbers (8 + 46) and 51 for odd ones (4 + 47), within the 64 bits of the IPDU.
    add(t, "  NETWORKMESSAGE nmsg%d { IPDU = ipdu%d; BITPOSITION = %d; };\n", i, i, data ? 8 : 4);
    add(t, "  MESSAGE msg%d { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = %d; INITIALVALUE = %d; NETWORKMESSAGE = nmsg%d; };\n",
        i, 8 + i % 40, i, i);
  }
  t += "};\n";
  return t;
}

// CANID has no 11-bit range here, so every object has an identifier of its
// own and the whole file passes the checks.
std::string many_objects_implementation(const std::string& more_definitions) {
  // The added definitions land inside the IPDU block after CANID, so they must be whole
  // definitions, each with its ';'.
  return "OIL_VERSION = \"2.5\";\n"
      "IMPLEMENTATION scale {\n"
      "  IPDU {\n"
      "    UINT32 [1 .. 64] SIZEINBITS = 64;\n"
      "    ENUM [\n"
      "      SENT {\n"
      "        UINT64 [0 .. 65535] TIMEOUT = 0;\n"
      "        ENUM [\n"
      "          DIRECT { BOOLEAN USESNDINTERVAL = FALSE; },\n"
      "          PERIODIC { UINT64 [1 .. 65535] TIMEPERIOD; UINT64 [0 .. 65535] TIMEOFFSET = 0; }\n"
      "        ] TRANSMISSIONMODE;\n"
      "      },\n"
      "      RECEIVED {\n"
      "        UINT64 [0 .. 65535] TIMEOUT = 0;\n"
      "        UINT64 [0 .. 65535] FIRSTTIMEOUT = 0;\n"
      "        ENUM [GETDATA8BYTE, GETDATACANCEL] DLCSIZEOVER = GETDATA8BYTE;\n"
      "        ENUM [GETDATAAND0, GETDATAONLY, GETDATACANCEL] DLCSIZEUNDER = GETDATACANCEL;\n"
      "      }\n"
      "    ] IPDUPROPERTY;\n"
      "    UINT32 CANID;\n" +
         more_definitions +
         "    ENUM [CANID, DATA { UINT32 [0 .. 255] DATAID; }] MESSAGEFORMAT = CANID;\n"
         "  };\n"
         "};\n";
}

std::string many_objects_oil(int objects) {
  std::string t = many_objects_implementation() + "CPU scale_ecu {\n";
  // An estimate of 130 bytes per object, which only saves reallocations; the text may outgrow it.
  t.reserve(t.size() + 130 * static_cast<std::size_t>(objects));
  for (int i = 1; i <= objects; ++i) {
    // Of four objects in a row one is sent, one is received with a data id and two are received
    // plainly. Object 4 is sent with period 5, and object 5 has timeout 5 and data id 5. The
    // remainders keep the values in range: the + 1 avoids a TIMEPERIOD of 0, and % 256 ends at
    // 255. CANID is the counter itself and so does not repeat.
    if (i % 4 == 0) {
      add(t, "  IPDU sent_%07d { SIZEINBITS = 32; IPDUPROPERTY = SENT { TRANSMISSIONMODE = PERIODIC "
             "{ TIMEPERIOD = %d; }; }; CANID = %d; };\n",
          i, i % 1000 + 1, i);
    } else if (i % 4 == 1) {
      add(t, "  IPDU data_%07d { IPDUPROPERTY = RECEIVED { TIMEOUT = %d; }; CANID = %d; "
             "MESSAGEFORMAT = DATA { DATAID = %d; }; };\n",
          i, i % 500, i, i % 256);
    } else {
      add(t, "  IPDU recv_%07d { SIZEINBITS = 64; IPDUPROPERTY = RECEIVED { TIMEOUT = %d; }; CANID = %d; "
             "MESSAGEFORMAT = CANID; };\n",
          i, i % 500, i);
    }
  }
  t += "};\n";
  return t;
}

}  // namespace nira_test

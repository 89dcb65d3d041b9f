# The generated benchmark inputs, shared by bench/run and
# scripts/compare_outputs.sh (sourced, not run).

# B1: 255 CANNODE objects (node 0 is the own node and sends on 0x400, node i
# is heard on CAN-ID i), a CANDRV receiving every identifier 0x001-0x7FF,
# CANNM, CANCOM, and 255 IPDUs: the own node's sent one and one received
# per other node, alternating the CANID and DATA formats, each carrying one
# NETWORKMESSAGE and one MESSAGE (255 of each).
write_b1() {
  awk 'BEGIN {
    print "#include \"implementation.oil\""
    print "CPU bench_ecu {"
    print "  CANCOMMON common { MAINCYCLE = 10; COMUSERCVINT = FALSE; };"
    print "  CANNODE node0 { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x400; }; DELTAINC = 2; DELTADEC = 1; };"
    for (i = 1; i < 255; i++)
      printf "  CANNODE node%d { NODEID = %d; OWNNODE = FALSE { MAINUSECANID = 0x%03X; }; DELTAINC = %d; DELTADEC = 1; };\n", i, i, i, i % 8 + 1
    print "  CANDRV driver {"
    for (id = 1; id <= 2047; id++) printf "    RCVCANID = 0x%03X;\n", id
    print "  };"
    print "  CANNM nm { TERROR = 1000; TWAITBUSSLEEP = 1500; USEMONITOR = TOB { TOBTIME = 500; }; MYNODEID = 0; };"
    print "  CANCOM com { SNDINTERVAL = 10; SNDSTOP = 1000; INITINTERVAL = 100; EVNTINTERVAL = 50; RCVQUEUENUM = 4; SNDQUEUENUM = 4; };"
    print "  IPDU ipdu0 {"
    print "    SIZEINBITS = 64;"
    print "    IPDUPROPERTY = SENT { TIMEOUT = 50; TRANSMISSIONMODE = MIXED { TIMEPERIOD = 100; TIMEOFFSET = 10; USESNDINTERVAL = TRUE; }; };"
    print "    CANID = 0x400;"
    print "    MESSAGEFORMAT = DATA { DATAID = 1; };"
    print "  };"
    print "  NETWORKMESSAGE nmsg0 { IPDU = ipdu0; BITPOSITION = 8; };"
    print "  MESSAGE msg0 { MESSAGEPROPERTY = SEND; MESSAGESIZE = 16; INITIALVALUE = 0x1234; NETWORKMESSAGE = nmsg0; };"
    for (i = 1; i < 255; i++) {
      data = i % 2 == 0
      printf "  IPDU ipdu%d {\n", i
      print "    SIZEINBITS = 64;"
      printf "    IPDUPROPERTY = RECEIVED { TIMEOUT = %d; FIRSTTIMEOUT = 500; DLCSIZEOVER = GETDATA8BYTE; DLCSIZEUNDER = GETDATAAND0; };\n", 100 + i
      printf "    CANID = 0x%03X;\n", i
      if (data) printf "    MESSAGEFORMAT = DATA { DATAID = %d; };\n", i
      else print "    MESSAGEFORMAT = CANID;"
      print "  };"
      printf "  NETWORKMESSAGE nmsg%d { IPDU = ipdu%d; BITPOSITION = %d; };\n", i, i, data ? 8 : 4
      printf "  MESSAGE msg%d { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = %d; INITIALVALUE = %d; NETWORKMESSAGE = nmsg%d; };\n", i, 8 + i % 40, i, i
    }
    print "};"
  }'
}

# B2: n IPDU objects of about 120 bytes each (a quarter sent, the rest
# received, some with a data ID), under an IMPLEMENTATION section of their
# own: CANID has no 11-bit range, so every object has its own identifier
# and the whole file passes the checks.
write_b2() {
  awk -v n="$1" 'BEGIN {
    print "OIL_VERSION = \"2.5\";"
    print "IMPLEMENTATION scale {"
    print "  IPDU {"
    print "    UINT32 [1 .. 64] SIZEINBITS = 64;"
    print "    ENUM ["
    print "      SENT {"
    print "        UINT64 [0 .. 65535] TIMEOUT = 0;"
    print "        ENUM ["
    print "          DIRECT { BOOLEAN USESNDINTERVAL = FALSE; },"
    print "          PERIODIC { UINT64 [1 .. 65535] TIMEPERIOD; UINT64 [0 .. 65535] TIMEOFFSET = 0; }"
    print "        ] TRANSMISSIONMODE;"
    print "      },"
    print "      RECEIVED {"
    print "        UINT64 [0 .. 65535] TIMEOUT = 0;"
    print "        UINT64 [0 .. 65535] FIRSTTIMEOUT = 0;"
    print "        ENUM [GETDATA8BYTE, GETDATACANCEL] DLCSIZEOVER = GETDATA8BYTE;"
    print "        ENUM [GETDATAAND0, GETDATAONLY, GETDATACANCEL] DLCSIZEUNDER = GETDATACANCEL;"
    print "      }"
    print "    ] IPDUPROPERTY;"
    print "    UINT32 CANID;"
    print "    ENUM [CANID, DATA { UINT32 [0 .. 255] DATAID; }] MESSAGEFORMAT = CANID;"
    print "  };"
    print "};"
    print "CPU scale_ecu {"
    for (i = 1; i <= n; i++) {
      if (i % 4 == 0)
        printf "  IPDU sent_%07d { SIZEINBITS = 32; IPDUPROPERTY = SENT { TRANSMISSIONMODE = PERIODIC { TIMEPERIOD = %d; }; }; CANID = %d; };\n", i, i % 1000 + 1, i
      else if (i % 4 == 1)
        printf "  IPDU data_%07d { IPDUPROPERTY = RECEIVED { TIMEOUT = %d; }; CANID = %d; MESSAGEFORMAT = DATA { DATAID = %d; }; };\n", i, i % 500, i, i % 256
      else
        printf "  IPDU recv_%07d { SIZEINBITS = 64; IPDUPROPERTY = RECEIVED { TIMEOUT = %d; }; CANID = %d; MESSAGEFORMAT = CANID; };\n", i, i % 500, i
    }
    print "};"
  }'
}

# The scale inputs of bench/parse_scale.sh, written into directory $1:
# params.oil (one object holding 200,000 parameters), objects.oil (100,000
# objects), braces.oil (values nested 1,000,000 braces deep) and enums.oil
# (definitions nested 1,000,000 levels deep).
write_scale_inputs() {
  # A CANNM definition with a multiple attribute P, so that every generated
  # object and parameter also passes the model build.
  header='OIL_VERSION = "2.5";
IMPLEMENTATION bench {
  CANNM {
    UINT32 TERROR = 1000; UINT32 TWAITBUSSLEEP = 1500;
    ENUM [ TOB { UINT32 TOBTIME = 1000; }, OMT ] USEMONITOR = OMT;
    BOOLEAN NMUSESLEEP = FALSE; UINT32 MYNODEID = 0; UINT32 NETSHRESHOLD = 10;
    UINT32 CFGSHRESHOLD = 10; UINT32 NETDELTAINC = 1; UINT32 NETDELTADEC = 1;
    UINT32 P[];
  };
};
CPU c {'

  {
    echo "$header"
    echo "  CANNM n {"
    awk 'BEGIN { for (i = 0; i < 200000; i++) printf "    P = %d;\n", i }'
    echo "  };"
    echo "};"
  } >"$1/params.oil"

  {
    echo "$header"
    awk 'BEGIN { for (i = 0; i < 100000; i++) printf "  CANNM n%d { P = %d; };\n", i, i }'
    echo "};"
  } >"$1/objects.oil"

  {
    echo "$header"
    echo "  CANNM n {"
    awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "V = X { " ; print "" }'
  } >"$1/braces.oil"

  {
    echo 'OIL_VERSION = "2.5";'
    echo "IMPLEMENTATION bench {"
    echo "  CANNM {"
    awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "ENUM [A { " ; print "" }'
  } >"$1/enums.oil"
}

# B4: a CAN database of 2,000 frames with 10 signals each (20,000 signals)
# among 20 nodes. ECU sends 12 frames and receives 12 of PEER_1's, so its
# configuration (240 messages) stays inside the middleware's limits; the
# other 1,976 frames are read and passed over, as in the database of a
# whole vehicle, and the 18 nodes ECU never hears are warned about.
write_b4() {
  awk 'BEGIN {
    printf "VERSION \"\"\n\nNS_ :\n\tCM_\n\tBA_DEF_\n\nBS_:\n\nBU_: ECU"
    for (n = 1; n < 20; n++) printf " PEER_%d", n
    printf "\n\n"
    for (f = 0; f < 2000; f++) {
      sender = f < 12 ? "ECU" : f < 24 ? "PEER_1" : "PEER_" (2 + f % 18)
      receiver = f < 12 ? "PEER_1" : f < 24 ? "ECU" : "PEER_" (2 + (f + 1) % 18)
      printf "BO_ %d FRAME_%d: 8 %s\n", f + 1, f, sender
      # Two 4-bit signals per byte, little-endian in odd frames and
      # big-endian in even ones (DBC start bits: the lsb, or the msb).
      little = f % 2
      for (s = 0; s < 10; s++) {
        lsb = int(s / 2) * 8 + (s % 2) * 4
        printf " SG_ F%d_S%d : %d|4@%d+ (0.5,-10) [-10|-2.5] \"km/h\" %s\n",
               f, s, little ? lsb : lsb + 3, little, receiver
      }
      printf "\n"
    }
    print "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 65535;"
    print "BA_DEF_ BO_ \"GenMsgSendType\" ENUM \"Cyclic\",\"Spontaneous\",\"CyclicAndSpontaneous\";"
    print "BA_DEF_ SG_ \"GenSigStartValue\" FLOAT -1000 1000;"
    print "BA_DEF_DEF_ \"GenMsgSendType\" \"Spontaneous\";"
    for (f = 0; f < 2000; f++) {
      printf "BA_ \"GenMsgCycleTime\" BO_ %d %d;\n", f + 1, 10 * (1 + f % 10)
      printf "BA_ \"GenMsgSendType\" BO_ %d 0;\n", f + 1
    }
    for (f = 0; f < 2000; f++) for (s = 0; s < 10; s++)
      printf "BA_ \"GenSigStartValue\" SG_ %d F%d_S%d %d;\n", f + 1, f, s, s
  }'
}

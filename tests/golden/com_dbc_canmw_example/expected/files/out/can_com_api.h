/*
 *  can_com_api.h
 *  <date>
 *  NIRA Version 2.11
 *  <command line>
 */
#ifndef CAN_COM_API_H
#define CAN_COM_API_H


/* 送受信データ共用体定義 */
union APIDataType {
	struct {
		UINT8	reserved1:8;
		/* High byte first: the table bytes 0x03 0x20 give (0x03 << 8) | 0x20 = 800. */
		UINT8	ENGINE_SPEED_1:8;
		UINT8	ENGINE_SPEED_2:8;
		UINT8	COOLANT_TEMP:8;
		UINT8	ENGINE_RUNNING:1;
		UINT8	reserved2:7;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
	} ENGINE_STATUS_def;
	struct {
		UINT8	reserved1:8;
		UINT8	reserved2:4;
		/* The low half of byte 1 holds the top four bits, so table bytes 0x0a 0xbc give 0xa and
		   0xbc, joined as 0xabc. */
		UINT8	FAULT_CODE_1:4;
		UINT8	FAULT_CODE_2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
	} ENGINE_EVENT_def;
	struct {
		UINT8	reserved1:3;
		/* Ten bits split five and five around the byte boundary: table bytes 0x1f 0xf8 give 31 and
		   31, and (31 << 5) | 31 = 1023. */
		UINT8	OIL_PRESSURE_1:5;
		UINT8	OIL_PRESSURE_2:5;
		UINT8	reserved2:3;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
		UINT8	reserved8:8;
	} ENGINE_DIAG_def;
	struct {
		UINT8	BRAKE_PRESSURE_1:8;
		UINT8	BRAKE_PRESSURE_2:4;
		UINT8	BRAKE_PEDAL:1;
		UINT8	reserved1:3;
		UINT8	reserved2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
	} BRAKE_STATUS_def;
	struct {
		UINT8	reserved1:8;
		UINT8	DISPLAY_MODE:4;
		/* Table bytes 0x18 0x00 give DISPLAY_MODE = 1 and a level of (8 << 4) | 0 = 128. */
		UINT8	DISPLAY_LEVEL_1:4;
		UINT8	DISPLAY_LEVEL_2:4;
		UINT8	reserved2:4;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
	} DASH_REQUEST_def;
	UINT8 byte[8];
	UINT16 word[4];
};

/* APIバッファ外部参照 */
extern union APIDataType  api_rcvdata[CAN_COM_NUM_RCVDATA];
/* This header includes nothing itself, so the UINT8 and UINT16 types must be known before it, and
   the CAN_COM_NUM_ sizes too. */
extern union APIDataType  api_snddata[CAN_COM_NUM_SNDDATA];

/* ユーザアクセス用マクロ */
#define  ENGINE_SPEED_1	api_snddata[0].ENGINE_STATUS_def.ENGINE_SPEED_1
/* A signal split in parts has no macro for its whole value; the user joins the parts on reading
   and assigns each one on writing. */
#define  ENGINE_SPEED_2	api_snddata[0].ENGINE_STATUS_def.ENGINE_SPEED_2
#define  COOLANT_TEMP	api_snddata[0].ENGINE_STATUS_def.COOLANT_TEMP
#define  ENGINE_RUNNING	api_snddata[0].ENGINE_STATUS_def.ENGINE_RUNNING
#define  FAULT_CODE_1	api_snddata[1].ENGINE_EVENT_def.FAULT_CODE_1
#define  FAULT_CODE_2	api_snddata[1].ENGINE_EVENT_def.FAULT_CODE_2
#define  OIL_PRESSURE_1	api_snddata[2].ENGINE_DIAG_def.OIL_PRESSURE_1
#define  OIL_PRESSURE_2	api_snddata[2].ENGINE_DIAG_def.OIL_PRESSURE_2
#define  BRAKE_PRESSURE_1	api_rcvdata[0].BRAKE_STATUS_def.BRAKE_PRESSURE_1
#define  BRAKE_PRESSURE_2	api_rcvdata[0].BRAKE_STATUS_def.BRAKE_PRESSURE_2
#define  BRAKE_PEDAL	api_rcvdata[0].BRAKE_STATUS_def.BRAKE_PEDAL
#define  DISPLAY_MODE	api_rcvdata[1].DASH_REQUEST_def.DISPLAY_MODE
#define  DISPLAY_LEVEL_1	api_rcvdata[1].DASH_REQUEST_def.DISPLAY_LEVEL_1
#define  DISPLAY_LEVEL_2	api_rcvdata[1].DASH_REQUEST_def.DISPLAY_LEVEL_2

#endif	/* ! CAN_COM_API_H */


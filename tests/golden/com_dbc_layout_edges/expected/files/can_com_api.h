/*
 * can_com_api.h
 * NIRA Version 2.11
 */
#ifndef CAN_COM_API_H
#define CAN_COM_API_H


/* 送受信データ共用体定義 */
union APIDataType {
	struct {
		UINT8	reserved1:8;
		/* Where fields fill from the high bit down, table byte 0xbf gives HEAD = 2 and
		   BRIGHTNESS_1 = 0x3f; with BRIGHTNESS_2 = 0xf the ten bits make 1023. */
		UINT8	HEAD:2;
		UINT8	BRIGHTNESS_1:6;
		UINT8	BRIGHTNESS_2:4;
		UINT8	reserved2:4;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
	} LIGHTS_def;
	struct {
		UINT8	reserved1:8;
		UINT8	reserved2:7;
		UINT8	HORN_ON:1;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
		UINT8	reserved8:8;
	} HORN_def;
	struct {
		UINT8	reserved1:8;
		/* Most significant byte first: the table bytes 0xde 0xad 0xbe 0xef join to 0xdeadbeef.
		   Widen each part to 32 bits before shifting it. */
		UINT8	CLOCK_1:8;
		UINT8	CLOCK_2:8;
		UINT8	CLOCK_3:8;
		UINT8	CLOCK_4:8;
		UINT8	reserved2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
	} GATEWAY_TIME_def;
	struct {
		UINT8	OPEN:1;
		/* Nine bits over two bytes: table bytes 0xff 0xc0 give OPEN = 1, ANGLE_1 = 0x7f and
		   ANGLE_2 = 3, so (0x7f << 2) | 3 = 511. */
		UINT8	ANGLE_1:7;
		UINT8	ANGLE_2:2;
		UINT8	reserved1:6;
		UINT8	reserved2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
	} DOOR_STATE_def;
	struct {
		UINT8	SEAT_POSITION:8;
		UINT8	reserved1:8;
		UINT8	reserved2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
	} SEAT_def;
	UINT8 byte[8];
	/* Shares storage with the bytes above, so which byte is the high half of a word depends on the
	   CPU's byte order. */
	UINT16 word[4];
};

/* APIバッファ外部参照 */
extern union APIDataType  api_rcvdata[CAN_COM_NUM_RCVDATA];
extern union APIDataType  api_snddata[CAN_COM_NUM_SNDDATA];

/* ユーザアクセス用マクロ */
#define  HEAD	api_snddata[0].LIGHTS_def.HEAD
#define  BRIGHTNESS_1	api_snddata[0].LIGHTS_def.BRIGHTNESS_1
#define  BRIGHTNESS_2	api_snddata[0].LIGHTS_def.BRIGHTNESS_2
#define  HORN_ON	api_snddata[1].HORN_def.HORN_ON
#define  CLOCK_1	api_rcvdata[0].GATEWAY_TIME_def.CLOCK_1
#define  CLOCK_2	api_rcvdata[0].GATEWAY_TIME_def.CLOCK_2
#define  CLOCK_3	api_rcvdata[0].GATEWAY_TIME_def.CLOCK_3
#define  CLOCK_4	api_rcvdata[0].GATEWAY_TIME_def.CLOCK_4
#define  OPEN	api_rcvdata[1].DOOR_STATE_def.OPEN
#define  ANGLE_1	api_rcvdata[1].DOOR_STATE_def.ANGLE_1
#define  ANGLE_2	api_rcvdata[1].DOOR_STATE_def.ANGLE_2
#define  SEAT_POSITION	api_rcvdata[2].SEAT_def.SEAT_POSITION

#endif	/* ! CAN_COM_API_H */


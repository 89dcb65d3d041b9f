/*
 * can_com_api.h
 * NIRA Version 2.11
 */
#ifndef CAN_COM_API_H
#define CAN_COM_API_H


/* 送受信データ共用体定義 */
union APIDataType {
	struct {
		UINT8	M:8;
		UINT8	reserved1:8;
		UINT8	reserved2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
	} P1_def;
	struct {
		UINT8	W_1:8;
		UINT8	W_2:8;
		UINT8	W_3:8;
		UINT8	W_4:8;
		UINT8	W_5:8;
		UINT8	W_6:8;
		UINT8	W_7:8;
		UINT8	W_8:8;
	} P2_def;
	struct {
		UINT8	reserved1:8;
		UINT8	reserved2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
		/* Seven filler bits leave X the last bit of byte 7. Where bit-fields fill from the high
		   bit down, that is mask 0x01, the bit set in the 0x005 row of CANSNDDATA_TABLE. */
		UINT8	reserved8:7;
		UINT8	X:1;
	} P3_def;
	UINT8 byte[8];
	UINT16 word[4];
};

/* APIバッファ外部参照 */
extern union APIDataType  api_rcvdata[CAN_COM_NUM_RCVDATA];
extern union APIDataType  api_snddata[CAN_COM_NUM_SNDDATA];

/* ユーザアクセス用マクロ */
#define  M	api_snddata[0].P1_def.M
/* Index 1 is the second row of CANSNDDATA_TABLE. Macro and member share a name, which works
   because the preprocessor does not expand a name again inside its own expansion. */
#define  W_1	api_snddata[1].P2_def.W_1
#define  W_2	api_snddata[1].P2_def.W_2
#define  W_3	api_snddata[1].P2_def.W_3
#define  W_4	api_snddata[1].P2_def.W_4
#define  W_5	api_snddata[1].P2_def.W_5
#define  W_6	api_snddata[1].P2_def.W_6
#define  W_7	api_snddata[1].P2_def.W_7
#define  W_8	api_snddata[1].P2_def.W_8
#define  X	api_snddata[2].P3_def.X

#endif	/* ! CAN_COM_API_H */

